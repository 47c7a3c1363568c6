#pragma once

namespace engine {
class SceneManager;
}

namespace roulette {

// The downloadable roulette scenes, by key: "Roulette" (the 3D table) and "Roulette2D" (the flat board).
class RouletteScenes {
public:
    static void registerWith(engine::SceneManager& scenes);
};

} // namespace roulette
