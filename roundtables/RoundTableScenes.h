#pragma once

namespace engine {
class SceneManager;
}

namespace roundtables {

// The downloadable scenes of the timed-round tables, by key: "AndarBahar".
class RoundTableScenes {
public:
    static void registerWith(engine::SceneManager& scenes);
};

} // namespace roundtables
