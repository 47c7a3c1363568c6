#pragma once

namespace core {
class SocketConnection;
class UiFactory;
} // namespace core
namespace engine {
class GameObject;
}

namespace cardtables {

class TPSocketManager;

// The reduced teen patti table's view under canvas, inactive until a table list row opens it: the seats,
// the turn's countdown and the way home.
TPSocketManager* buildReducedTable(const core::UiFactory& ui, engine::GameObject* canvas,
                                   core::SocketConnection* socket);

} // namespace cardtables
