#pragma once

namespace engine {
class SceneManager;
}

namespace ludo {

// The Ludo scenes: the downloadable "LudoOffline" and the packaged "LoginSplash" and "MenuScene" of the
// Ludo entry.
void registerScenes(engine::SceneManager& scenes);

} // namespace ludo
