#pragma once

namespace core {
class UiFactory;
}

namespace engine {
class GameObject;
}

namespace ludo {

class FTUEManagerOffline;

// The tutorial's scripted board under its box: a row of cells ending at home, the player's token and the
// opponent's, the dice and the two scores.
void buildTutorialBoard(const core::UiFactory& ui, engine::GameObject* box, FTUEManagerOffline* tutorial);

} // namespace ludo
