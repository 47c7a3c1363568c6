#pragma once

namespace engine {
class SceneManager;
}

namespace crash {

// The downloadable scenes of the crash games, by key: "Aviator", "ColorPrediction" and "ColorPrediction30".
void registerScenes(engine::SceneManager& scenes);

} // namespace crash
