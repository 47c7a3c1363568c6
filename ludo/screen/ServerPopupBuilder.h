#pragma once

namespace core {
class UiFactory;
}

namespace engine {
class GameObject;
}

namespace ludo {

class LudoNumberGsNewOffline;

// Builds the table server's common popup (CommonPopupOffline) and the wait-for-player toast
// (LudoNumberTostMessageOffline) on the game panel, given to screen.
void buildServerPopups(const core::UiFactory& ui, engine::GameObject* game, LudoNumberGsNewOffline* screen);

} // namespace ludo
