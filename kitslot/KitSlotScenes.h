#pragma once

namespace engine {
class SceneManager;
}

namespace kitslot {

// The kit's downloadable scenes: its lobby "KitSlot" and its machines (KitSlotScene::Keys); installs the
// kit's navigation in this app.
void registerScenes(engine::SceneManager& scenes);

} // namespace kitslot
