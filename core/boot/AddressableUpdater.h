#pragma once

#include "engine/scene/Cloneable.h"

namespace core {

// Checks the content host's catalogue for updates when its scene starts, and takes the new catalogue
// when there is one (bundles it no longer lists as they are are dropped from the cache). Logs a line on
// an update; a failed check is silent and leaves the cached catalogue in use.
class AddressableUpdater : public engine::Cloneable<AddressableUpdater> {
protected:
    void start() override;

private:
    engine::Routine checkForCatalogUpdates();
};

} // namespace core
