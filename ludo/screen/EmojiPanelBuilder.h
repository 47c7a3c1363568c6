#pragma once

namespace core {
class UiFactory;
}

namespace engine {
class GameObject;
}

namespace ludo {

class LudoNumberGsNewOffline;

// Builds the emoji button on the user's place, the emoji panel, every place's info button and emoji spot
// and the four colour info panels, on an EmojiHandlerOffline on the game panel given to screen.
void buildEmojiPanel(const core::UiFactory& ui, engine::GameObject* game, LudoNumberGsNewOffline* screen);

} // namespace ludo
