#pragma once

namespace engine {
class SceneManager;
}

namespace slots {

// The downloadable scenes of the slot games, by key: "InstantSlot".
void registerScenes(engine::SceneManager& scenes);

} // namespace slots
