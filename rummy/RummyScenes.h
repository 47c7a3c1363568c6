#pragma once

namespace engine {
class SceneManager;
}

namespace rummy {

// The downloadable scenes of the rummy tables, by key: the points lobby "PointTable" (the "point" tile)
// and the points table "Rummy_13".
class RummyScenes {
public:
    static void registerWith(engine::SceneManager& scenes);
};

} // namespace rummy
