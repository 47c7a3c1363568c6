/*
 * Carries table traffic both ways between one socket namespace and the receiver. CreateSocket()
 * has to come first: it builds the acknowledgement handler and hooks up the receiver callbacks
 * that the later steps use. Incoming pushes are unwrapped and handed to the receiver, whose
 * connection-success callback leads to Signup() or Reconnect(); their replies go through
 * m_acknowledgements, which also supplies the room to return to. update() runs the two countdowns
 * that space and repeat sign-ups, while m_active, m_signedUp and m_isDisconnected decide which
 * step is due.
 */
#include "ludo/online/SocketConnectionOffline.h"

#include "core/config/Configuration.h"
#include "core/network/SocketConnection.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "ludo/Log.h"
#include "ludo/SocketNumberEventReceiverOffline.h"
#include "ludo/online/LudoNumberEventList.h"
#include "ludo/online/LudoNumberEventManagerOffline.h"
#include "net/JsonReader.h"

namespace ludo {

namespace {

// A sign-up goes out at most once in this many seconds.
constexpr float SignUpSpacing = 2.0f;

// The first argument of a push or an ack as text (an object argument as its JSON).
QString textOf(const net::SocketIoSocket::Args& args) {
    if (args.empty())
        return {};
    const records::Json& first = args.front();
    return first.is_string() ? QString::fromStdString(first.get<std::string>())
                             : QString::fromStdString(first.dump());
}

} // namespace

// Of this class's own members only the settings are copied. References, flags, timers and the
// acknowledgement handler keep their defaults, so a clone starts inactive and unsubscribed, and
// CreateSocket() does nothing until connection and receiver are set.
SocketConnectionOffline::SocketConnectionOffline(const SocketConnectionOffline& other)
    : Cloneable(other), nameSpace(other.nameSpace), signupRetryStartInterval(other.signupRetryStartInterval),
      signupRetryLimit(other.signupRetryLimit) {}

void SocketConnectionOffline::CreateSocket(int maxPlayer, GameMode mode) {
    if (!connection || !receiver || m_active)
        return;
    m_active = true;
    m_maxPlayer = maxPlayer;
    m_mode = mode;
    receiver->online().setMode(mode);
    m_signUps = 0;
    m_signedUp = false;
    // Built before the callbacks below are set, because OnSocketConnected() and the reply handlers
    // use it without a null check.
    m_acknowledgements = std::make_unique<LudoNumbersAcknowledgementHandlerOffline>(receiver->online());
    receiver->setOnline(true);
    const engine::Ref<SocketConnectionOffline> self(this);
    // The callbacks hold a Ref and test it before use, since the receiver may keep them longer
    // than this component exists.
    receiver->onConnectionSuccess = [self] {
        if (self)
            self->OnSocketConnected();
    };
    receiver->online().setSender([self](const QString& event, const QString& json) {
        if (self)
            self->SendDataToSocket(json, nullptr, event);
    });
    registerHandlers();
    showStatus(QStringLiteral("Connecting"), false);
}

void SocketConnectionOffline::registerHandlers() {
    // m_registered stays set after leaveTable(), so a second CreateSocket() does not subscribe
    // again and deliver each push twice.
    if (m_registered)
        return;
    m_registered = true;
    for (const QString& name : ludoNumberEventNames())
        connection->on(nameSpace, name, this, [this](const net::SocketIoSocket::Args& args) {
            m_socketState = SocketState::Running;
            const QString message = textOf(args);
            const QByteArray text = message.toUtf8();
            const std::optional<records::Json> parsed =
                net::JsonReader::parse(text.constData(), std::size_t(text.size()));
            if (!parsed || !parsed->is_object() || !parsed->contains("data")) {
                qCWarning(lcLudo) << "Ignored a table push without data";
                return;
            }
            // The payload is passed on as text whichever way it came: a string unchanged, other
            // values as their JSON, so {"data":{"a":1}} gives {"a":1}.
            const records::Json& data = (*parsed)["data"];
            if (receiver)
                receiver->ReciveData(
                    QString::fromStdString(data.is_string() ? data.get<std::string>() : data.dump()));
        });
    connection->on(nameSpace, QStringLiteral("connect"), this, [this](const net::SocketIoSocket::Args&) {
        // After a lost game the panel stays up through the bare connect; the RECONNECTION reply
        // decides whether it goes.
        if (reconnationPanel && !m_isDisconnected)
            reconnationPanel->setActive(false);
    });
    connection->on(nameSpace, QStringLiteral("disconnect"), this,
                   [this](const net::SocketIoSocket::Args&) { OnDisconnected(); });
    connection->on(nameSpace, QStringLiteral("connect_error"), this,
                   [this](const net::SocketIoSocket::Args& args) {
                       qCWarning(lcLudo).noquote() << "Table connection error:" << textOf(args);
                       m_socketState = SocketState::Error;
                   });
}

// A call within SignUpSpacing seconds of the last one that got through is dropped, so repeated
// success events do not send twice. Reconnecting needs a room from the acknowledgement handler;
// without one, a table not yet signed up goes through Signup() instead.
void SocketConnectionOffline::OnSocketConnected() {
    m_socketState = SocketState::Connect;
    if (!m_active || m_sendSpOnetime > 0.0f)
        return;
    m_sendSpOnetime = SignUpSpacing;
    if (m_isDisconnected && !m_acknowledgements->reconnectRoom().isEmpty())
        Reconnect();
    else if (!m_signedUp)
        Signup();
}

// m_signUps counts the sends since CreateSocket(), and a reconnect does not reset it. With the
// defaults of 4 sends and 3 seconds, unanswered sign-ups go out at about 0, 3, 6 and 9 seconds;
// the call at 12 seconds finds 4 >= 4 and gives up.
void SocketConnectionOffline::Signup() {
    if (m_signUps >= signupRetryLimit) {
        CancelResendSignUp();
        showStatus(QStringLiteral("Could not reach the table. Please check your connection and try again."),
                   true);
        return;
    }
    ++m_signUps;
    m_signupRetryTimer = signupRetryStartInterval;
    const QString json = LudoNumberEventManagerOffline::SignUpRequstData(
        core::Configuration::getId(), core::Configuration::getName(), core::Configuration::getProfilePic(),
        m_maxPlayer, gameModeName(m_mode));
    SendDataToSocket(
        json,
        [this](const QString& reply) {
            // After resends several replies can arrive; once one has been accepted the later ones
            // are ignored.
            if (m_signedUp)
                return;
            // A refusal stops the resending too, leaves m_signedUp false and brings up the leave
            // button.
            CancelResendSignUp();
            if (!m_acknowledgements->SignUpAcknowledged(reply)) {
                showStatus(QStringLiteral("Could not join the table. Please try again."), true);
                return;
            }
            m_signedUp = true;
            if (reconnationPanel)
                reconnationPanel->setActive(false);
        },
        QStringLiteral("SIGNUP"));
}

void SocketConnectionOffline::ResendSignUp() {
    if (!m_signedUp)
        Signup();
}

void SocketConnectionOffline::CancelResendSignUp() {
    m_signupRetryTimer = -1.0f;
}

void SocketConnectionOffline::Reconnect() {
    const QString json = LudoNumberEventManagerOffline::Reconnect(m_acknowledgements->reconnectRoom(),
                                                                  core::Configuration::getId());
    SendDataToSocket(
        json,
        [this](const QString& reply) {
            // Clearing the flag on the first reply makes a second one, from an earlier request, do
            // nothing.
            if (!m_isDisconnected)
                return;
            m_isDisconnected = false;
            if (m_acknowledgements->ReconntionData(reply)) {
                if (reconnationPanel)
                    reconnationPanel->setActive(false);
            } else {
                showStatus(QStringLiteral("This game is over."), true);
            }
        },
        QStringLiteral("RECONNECTION"));
}

// The JSON travels as a single string argument, not as an object. With onComplete an
// acknowledgement is requested, but an empty reply never reaches onComplete, so a caller that must
// have an answer needs its own timeout, as Signup() has with its retry timer.
void SocketConnectionOffline::SendDataToSocket(const QString& json,
                                               std::function<void(const QString&)> onComplete,
                                               const QString& eventName) {
    if (!connection)
        return;
    qCInfo(lcLudo).noquote() << "Send" << eventName;
    const net::SocketIoSocket::Args args{records::Json(json.toStdString())};
    if (!onComplete) {
        connection->socket(nameSpace)->emitEvent(eventName, args.front());
        return;
    }
    connection->emitWithAck(
        nameSpace, eventName, args, this,
        [onComplete = std::move(onComplete)](const std::optional<net::SocketIoSocket::Args>& reply) {
            if (reply)
                onComplete(textOf(*reply));
        });
}

bool SocketConnectionOffline::leaveTable() {
    if (!m_active)
        return false;
    // Cleared before the socket closes, so a disconnect event that follows finds the table
    // inactive and OnDisconnected() shows no panel.
    m_active = false;
    CancelResendSignUp();
    // Has to go out while the namespace is still open.
    SendDataToSocket(LudoNumberEventManagerOffline::SendLeaveTable(), nullptr,
                     eventName(LudoNumberEventList::LEAVE_TABLE));
    if (connection)
        connection->socket(nameSpace)->close();
    return true;
}

void SocketConnectionOffline::showStatus(const QString& text, bool giveUp) {
    if (typeText)
        typeText->setText(text);
    if (giveUpButton)
        giveUpButton->setActive(giveUp);
    if (reconnationPanel)
        reconnationPanel->setActive(true);
}

// Clearing the spacing lets the next success event send at once, even within two seconds of the
// last send. If the sign-up had not finished, no reconnect is flagged and that event signs up
// again.
void SocketConnectionOffline::OnDisconnected() {
    qCInfo(lcLudo) << "Table connection lost";
    m_socketState = SocketState::Disconnect;
    if (!m_active)
        return;
    CancelResendSignUp();
    m_sendSpOnetime = 0.0f;
    if (m_signedUp) {
        m_isDisconnected = true;
        showStatus(QStringLiteral("Connecting"), false);
    }
}

void SocketConnectionOffline::update() {
    // Unscaled time keeps both countdowns running when the game's time scale is zero.
    const float delta = engine::Time::unscaledDeltaTime();
    if (m_sendSpOnetime > 0.0f)
        m_sendSpOnetime -= delta;
    // Zero or less means idle. On expiry Signup() either sets the timer again for the next try or,
    // at the limit, cancels it.
    if (m_signupRetryTimer > 0.0f) {
        m_signupRetryTimer -= delta;
        if (m_signupRetryTimer <= 0.0f)
            ResendSignUp();
    }
}

void SocketConnectionOffline::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.value("active", m_active);
    fields.value("signedUp", m_signedUp);
    fields.value("signUps", m_signUps);
    fields.value("socketState", [this] { return int(m_socketState); });
}

} // namespace ludo
