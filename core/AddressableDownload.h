#pragma once

#include "engine/Cloneable.h"
#include "engine/Ref.h"

#include <QString>

class Slider;

// The home screen's entry point for game tiles: a tile's button calls CheckAndDownload with its key, and
// the tile pressed (the selected object) runs its own download-or-open sequence (LoaderScript). With the
// local-content switch on, the key goes straight to the scene loader.
class AddressableDownload : public Cloneable<AddressableDownload> {
public:
    void CheckAndDownload(const QString& scenename);
    // The packaged poker table and tournament list scenes, loaded by name without the loading pop-up.
    void LoadPoker();
    void LoadRummyTournamentList();
    // Maps "point", "pool" and "deal" to their scene keys and opens the scene; "teenpatti" opens
    // nothing here. Hides panel when progressBar is set.
    void LoadDynamic(const QString& key);

    Ref<Slider> progressBar;
    Ref<GameObject> panel;

protected:
    void declareFields(FieldList& fields) override;
};
