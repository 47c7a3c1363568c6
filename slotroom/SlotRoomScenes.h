#pragma once

namespace engine {
class SceneManager;
}

namespace slotroom {

// The downloadable scene of the timed slot room, by key: "SlotGame".
void registerScenes(engine::SceneManager& scenes);

} // namespace slotroom
