#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "ludo/GameMode.h"
#include "ludo/online/LudoNumbersAcknowledgementHandlerOffline.h"

#include <QString>

#include <functional>
#include <memory>

namespace core {
class SocketConnection;
}

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace ludo {

class SocketNumberEventReceiverOffline;

// The online table's connection: the table events on the scene's one connection, in the namespace the
// lobby joined, every one passed to the table's ReciveData. On "CONNECTION_SUCCESS" it signs up, or after
// a lost connection reconnects to its room; a sign-up without answer is sent again a few times, then the
// player is told and can leave. Leaving tells the server and closes the namespace.
class SocketConnectionOffline : public engine::Cloneable<SocketConnectionOffline> {
public:
    enum class SocketState { None, Close, Connect, Open, Running, Error, Disconnect };

    SocketConnectionOffline() = default;
    SocketConnectionOffline(const SocketConnectionOffline& other);

    // Takes over the lobby's joined table: the screen shows the online table of that mode and the events
    // flow to it.
    void CreateSocket(int maxPlayer, GameMode mode = GameMode::Dice);
    void OnSocketConnected();
    void ResendSignUp();
    void CancelResendSignUp();
    // Tells the server the user leaves and closes the namespace; true when a game was on.
    bool leaveTable();
    bool isActive() const { return m_active; }

    engine::Ref<core::SocketConnection> connection;
    engine::Ref<SocketNumberEventReceiverOffline> receiver;
    // Shown while the table is out of reach, with its status text.
    engine::Ref<engine::GameObject> reconnationPanel;
    engine::Ref<engine::Text> typeText;
    // The leave button of that panel, shown once the sign-up has been given up.
    engine::Ref<engine::GameObject> giveUpButton;
    QString nameSpace;
    float signupRetryStartInterval{3.0f};
    // Sign-ups sent in all before the player is told the table cannot be reached.
    int signupRetryLimit{4};

protected:
    void declareFields(engine::FieldList& fields) override;
    void update() override;

private:
    void registerHandlers();
    void Signup();
    void Reconnect();
    void SendDataToSocket(const QString& json, std::function<void(const QString&)> onComplete,
                          const QString& eventName);
    void showStatus(const QString& text, bool giveUp);
    void OnDisconnected();

    std::unique_ptr<LudoNumbersAcknowledgementHandlerOffline> m_acknowledgements;
    SocketState m_socketState{SocketState::None};
    bool m_active{false};
    bool m_registered{false};
    bool m_isDisconnected{false};
    bool m_signedUp{false};
    int m_maxPlayer{2};
    GameMode m_mode{GameMode::Dice};
    int m_signUps{0};
    // Seconds until another sign-up may go out, and until the unanswered one is sent again.
    float m_sendSpOnetime{0.0f};
    float m_signupRetryTimer{-1.0f};
};

} // namespace ludo
