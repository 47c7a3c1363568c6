#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "ludo/online/LudoLobbyRecords.h"

#include <QString>

#include <functional>

namespace core {
class SocketConnection;
}

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace ludo {

// Joins an online Ludo table for a chosen fee on the "/ludo_old" namespace of the table server: "get-table"
// seats the player, "trigger" asks the admin host for the table's status, "message" is logged. A fee above
// the balance, a refused join or a reply that does not parse changes nothing but a message. One join at
// a time, on the scene's one connection.
class LudoManager : public engine::Cloneable<LudoManager> {
public:
    static inline const QString CustomNamespace = QStringLiteral("/ludo_old");

    void ClickOnPlayButton(const QString& bootAmount);
    // Leaves the joined table: the namespace closes and the lobby shows again.
    void leaveTable();
    // Sends a value to the joined table with "message"; ignored while the table's namespace is closed.
    void SendDiceRollong(const QString& diceValue);
    // The joined panel's leave: tells the table with a "message" of "0", then leaves it.
    void ClickOnDisconnect();

    engine::Ref<core::SocketConnection> connection;
    // Shown once the server has seated the player, with the seated names in seatedText.
    engine::Ref<engine::GameObject> joinedPanel;
    engine::Ref<engine::Text> seatedText;
    // The server has seated the player: the game at the table begins.
    std::function<void()> onSeated;

protected:
    void declareFields(engine::FieldList& fields) override;

private:
    void registerHandlers();
    void OnConnected();
    void SendGetTable(const QString& bootAmount);
    void OnLudo_GetTable(const QString& payload);
    void OnLudo_Trigger(const QString& payload);
    void OnLudo_Message(const QString& payload);
    void OnDisconnected();
    engine::Routine CallLudoGetStatusApi();

    QString selectedBootAmount;
    LudoGetTableResData m_ludoGetTableResData;
    bool m_registered{false};
    bool m_joining{false};
    bool m_joined{false};
};

} // namespace ludo
