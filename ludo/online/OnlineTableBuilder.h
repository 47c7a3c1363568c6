#pragma once

#include <functional>

namespace core {
class SocketConnection;
class UiFactory;
} // namespace core

namespace engine {
class GameObject;
}

namespace ludo {

class ApiManager;
class LudoManager;
class LudoNumberGsNewOffline;
class SocketNumberEventReceiverOffline;

// Where the online lobby's joined table continues: the table connection (SocketConnectionOffline on the
// game panel, with its reconnect panel) on the scene's one connection, started once the lobby is seated,
// which hides the dashboard and shows the game panel with the online table. The result of an online game
// brings the wallet again from the server. Leaving an online game tells the server and closes the table's
// namespace before exit runs.
void buildOnlineTable(const core::UiFactory& ui, engine::GameObject* dashboard, engine::GameObject* game,
                      LudoNumberGsNewOffline* screen, SocketNumberEventReceiverOffline* receiver,
                      core::SocketConnection* connection, ApiManager* lobby, LudoManager* joiner,
                      std::function<void()> exit);

} // namespace ludo
