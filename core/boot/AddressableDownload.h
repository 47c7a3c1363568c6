#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

#include <QString>

namespace engine {
class Slider;
}

namespace core {

// The home screen's entry point for game tiles: a tile's button calls checkAndDownload with its key, and
// the tile pressed (the selected object) runs its own download-or-open sequence (LoaderScript). With the
// local-content switch on, the key goes straight to the scene loader.
class AddressableDownload : public engine::Cloneable<AddressableDownload> {
public:
    void checkAndDownload(const QString& scenename);
    // The packaged poker table and tournament list scenes, loaded by name without the loading pop-up.
    void loadPoker();
    void loadRummyTournamentList();
    // Maps "point", "pool" and "deal" to their scene keys and opens the scene; "teenpatti" opens
    // nothing here. Hides panel when progressBar is set.
    void loadDynamic(const QString& key);

    engine::Ref<engine::Slider> progressBar;
    engine::Ref<engine::GameObject> panel;

protected:
    void declareFields(engine::FieldList& fields) override;
};

} // namespace core
