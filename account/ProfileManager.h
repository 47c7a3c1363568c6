#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Singleton.h"

namespace engine {
class Text;
}

namespace account {

// Shows the app's version. One process-wide instance, kept across scene loads; a second one destroys its
// own object. (The Ludo entry's once-per-run flag lives with the entry itself, GameSelection::ludoloaded.)
class ProfileManager : public engine::Cloneable<ProfileManager>, public engine::Singleton<ProfileManager> {
public:
    // Shows "Version " followed by the app's version.
    engine::Ref<engine::Text> versionText;

protected:
    void declareFields(engine::FieldList& fields) override;
    void awake() override;
    void start() override;
};

} // namespace account
