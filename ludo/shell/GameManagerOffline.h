#pragma once

#include "engine/scene/Cloneable.h"

namespace ludo {

// The Ludo scene's root: leaving a game counts as a loss, and every way out of a game loads the Ludo scene
// again, which starts on the dashboard.
class GameManagerOffline : public engine::Cloneable<GameManagerOffline> {
public:
    // The scene key of the Ludo scene.
    static constexpr const char* sceneKey = "LudoOffline";

    void LeaveTable();
    void OnClickExit();
};

} // namespace ludo
