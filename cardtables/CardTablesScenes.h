#pragma once

namespace engine {
class SceneManager;
}

namespace cardtables {

// The downloadable scenes of the card tables, by key: "PokerGamePlay".
void registerScenes(engine::SceneManager& scenes);

} // namespace cardtables
