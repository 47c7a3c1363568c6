#pragma once

namespace core {
class UiFactory;
}

namespace engine {
class GameObject;
}

namespace ludo {

class LudoNumberGsNewOffline;

// Builds the game panel ("GamePlay" under the canvas, hidden until a game starts): the board with its
// cells and tokens and its colours (BoardManagerOffline on "Board"), the four player places, the banners and
// dialogs and the result board, wired to screen.
engine::GameObject* buildGameScreen(const core::UiFactory& ui, engine::GameObject* canvas,
                                    LudoNumberGsNewOffline* screen);

} // namespace ludo
