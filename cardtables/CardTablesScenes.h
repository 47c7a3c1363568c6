#pragma once

namespace engine {
class SceneManager;
}

namespace cardtables {

// The downloadable scenes of the card tables, by key.
class CardTablesScenes {
public:
    static void registerWith(engine::SceneManager& scenes);
};

} // namespace cardtables
