#pragma once

namespace engine {
class SceneManager;
}

namespace kitslot {

// The downloadable scene of the kit's own slot machine, by key: "KitSlot".
void registerScenes(engine::SceneManager& scenes);

} // namespace kitslot
