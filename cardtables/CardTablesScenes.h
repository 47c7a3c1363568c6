#pragma once

namespace engine {
class SceneManager;
}

namespace cardtables {

// The downloadable scenes of the card tables, by key: "PokerGamePlay" and "TeenPatti_GamePlay".
void registerScenes(engine::SceneManager& scenes);

} // namespace cardtables
