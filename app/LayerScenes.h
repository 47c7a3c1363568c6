#pragma once

namespace engine {
class SceneManager;
}

namespace app {

// Registers the scenes of every layer that declared them with client_scenes() in its CMakeLists.txt.
void registerLayerScenes(engine::SceneManager& scenes);

} // namespace app
