#pragma once

namespace engine {
class SceneManager;
}

namespace roundtables {

// The downloadable scenes of the timed-round tables, by key: "AndarBahar", "HeadTail", "JhandiMunda",
// "AnimalRoulette", "CarRoulette".
class RoundTableScenes {
public:
    static void registerWith(engine::SceneManager& scenes);
};

} // namespace roundtables
