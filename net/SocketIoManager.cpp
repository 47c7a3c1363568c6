/*
 * Runs an Engine.IO 4 session over one WebSocket and shares it among the Socket.IO namespaces.
 * open() starts the transport, onWsText() routes frames by their type digit, and the handshake
 * moves the state from Opening to Open and wakes the sockets. A failed attempt ends in failOpen(),
 * a lost or deliberately closed connection in lose(); both drop the transport, return to Closed,
 * notify and then may schedule a retry through reconnect(). Signal handlers may close or delete
 * the manager, which is why several paths recheck a QPointer or the state after emitting.
 */
#include "SocketIoManager.h"

#include "JsonReader.h"

#include "SocketIoSocket.h"
#include "WebSocketClient.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QRandomGenerator>
#include <QUrl>

#include <algorithm>

namespace net {

Q_LOGGING_CATEGORY(lcSocketIo, "net.socketio")

namespace {

constexpr qint64 MaxWebSocketMessage = 16 * 1024 * 1024;
// The largest Engine.IO packet this client takes (the reference server's default maxPayload); a server may
// announce less, never more.
constexpr qint64 MaxPayload = 1000000;

double default_random() {
    return QRandomGenerator::global()->generateDouble();
}

QUrl engine_url(const QString& base, const SocketIoOptions& options) {
    const QUrl origin(base);
    const QString scheme = origin.scheme().toLower();
    QUrl url;
    url.setScheme(scheme == QLatin1String("https") || scheme == QLatin1String("wss") ? QStringLiteral("wss")
                                                                                     : QStringLiteral("ws"));
    url.setHost(origin.host());
    url.setPort(origin.port());
    url.setPath(options.path);
    QByteArray query;
    for (const auto& [name, value] : options.query)
        query += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value) + '&';
    query += "EIO=4&transport=websocket";
    url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    return url;
}

} // namespace

SocketIoManager::SocketIoManager(const QString& url, SocketIoOptions options, QObject* parent)
    : QObject(parent), m_url(url), m_options(std::move(options)),
      m_backoff(m_options.reconnectionDelayMs, m_options.reconnectionDelayMaxMs,
                m_options.randomizationFactor, m_options.random ? m_options.random : default_random) {
    m_openTimer.setSingleShot(true);
    m_pingTimer.setSingleShot(true);
    m_reconnectTimer.setSingleShot(true);
    m_pongTimer.setSingleShot(true);
    // Zero defers the pong to the next turn of the event loop, so several pings read in one go are
    // answered once.
    m_pongTimer.setInterval(0);
    connect(&m_pongTimer, &QTimer::timeout, this, [this] {
        if (m_state == State::Open && m_ws)
            m_ws->sendText(QByteArrayLiteral("3"));
    });
    connect(&m_openTimer, &QTimer::timeout, this, [this] { failOpen(QStringLiteral("timeout")); });
    connect(&m_pingTimer, &QTimer::timeout, this, [this] { lose(QStringLiteral("ping timeout")); });
    connect(&m_reconnectTimer, &QTimer::timeout, this, [this] {
        if (m_skipReconnect)
            return;
        Q_EMIT reconnectAttempt(m_backoff.attempts());
        // A handler of the signal may have called close() or open(), so both conditions are tested
        // again.
        if (!m_skipReconnect && m_state == State::Closed)
            open();
    });
}

SocketIoManager::~SocketIoManager() {
    // Set before dropTransport(), which then ends an open session with a close handshake instead
    // of an abort.
    m_skipReconnect = true;
    dropTransport();
}

SocketIoSocket* SocketIoManager::socket(const QString& nsp) {
    // "chat" and "/chat" name the same socket, and an empty name becomes "/"; asking again returns
    // the one already made.
    const QString name = nsp.startsWith(QLatin1Char('/')) ? nsp : QLatin1Char('/') + nsp;
    auto found = m_sockets.find(name);
    if (found == m_sockets.end())
        found = m_sockets.emplace(name, new SocketIoSocket(this, name)).first;
    return found->second;
}

void SocketIoManager::open() {
    if (m_state != State::Closed)
        return;
    m_skipReconnect = false;
    m_state = State::Opening;
    // A previous server may have announced a smaller limit; it must not carry over to this
    // session.
    m_maxPayload = MaxPayload;
    m_ws = new WebSocketClient(this);
    m_ws->setMaxMessageSize(MaxWebSocketMessage);
    connect(m_ws, &WebSocketClient::textMessage, this, &SocketIoManager::onWsText);
    connect(m_ws, &WebSocketClient::binaryMessage, this, &SocketIoManager::onWsBinary);
    connect(m_ws, &WebSocketClient::closed, this, &SocketIoManager::onWsClosed);
    if (m_options.timeoutMs > 0)
        m_openTimer.start(m_options.timeoutMs);
    m_ws->open(engine_url(m_url, m_options));
}

void SocketIoManager::close() {
    m_skipReconnect = true;
    m_reconnecting = false;
    m_reconnectTimer.stop();
    for (auto& [nsp, socket] : m_sockets)
        socket->m_active = false;
    if (m_state == State::Closed)
        return;
    lose(QStringLiteral("forced close"));
}

void SocketIoManager::sendEncoded(const QByteArray& packet) {
    if (m_state != State::Open || !m_ws)
        return;
    // 4 is the Engine.IO message type: the packet 2["hi"] goes out as 42["hi"].
    m_ws->sendText('4' + packet);
}

// Ends the shared connection once the last active namespace has left; one that is still active
// keeps it open.
void SocketIoManager::socketInactive() {
    for (const auto& [nsp, socket] : m_sockets)
        if (socket->isActive())
            return;
    close();
}

void SocketIoManager::onWsText(const QByteArray& frame) {
    if (frame.isEmpty()) {
        qCWarning(lcSocketIo, "dropped an empty frame");
        return;
    }
    if (frame.size() > m_maxPayload) {
        qCWarning(lcSocketIo, "dropped a frame of %lld bytes, above the limit", qlonglong(frame.size()));
        return;
    }
    const QByteArrayView payload = QByteArrayView(frame).sliced(1);
    switch (frame[0]) {
    case '0':
        if (m_state == State::Opening)
            onEngineOpen(payload);
        return;
    case '1':
        if (m_state == State::Open)
            lose(QStringLiteral("transport close"));
        return;
    case '2':
        // In Engine.IO 4 the server sends the pings, and each one moves the deadline after which
        // the session counts as lost.
        if (m_state == State::Open) {
            resetPingTimer();
            if (!m_pongTimer.isActive())
                m_pongTimer.start();
        }
        return;
    case '3':
    case '6':
        return;
    case '4':
        if (m_state == State::Open)
            onMessage(payload);
        return;
    default:
        qCWarning(lcSocketIo, "dropped a frame of unknown Engine.IO type");
    }
}

void SocketIoManager::onWsBinary(const QByteArray& data) {
    qCWarning(lcSocketIo, "dropped a binary frame of %lld bytes; binary attachments are not supported",
              qlonglong(data.size()));
}

// dropTransport() disconnects the client's signals first, so this runs for closes the manager did
// not start itself.
void SocketIoManager::onWsClosed(const QString& description, bool error) {
    if (error)
        qCInfo(lcSocketIo, "websocket failed: %s", qPrintable(description));
    if (m_state == State::Opening)
        failOpen(description);
    else if (m_state == State::Open)
        lose(error ? QStringLiteral("transport error") : QStringLiteral("transport close"));
}

void SocketIoManager::onEngineOpen(QByteArrayView payload) {
    const nlohmann::ordered_json handshake =
        JsonReader::parse(payload.data(), std::size_t(payload.size())).value_or(nullptr);
    if (!handshake.is_object() || !handshake.value("sid", nlohmann::ordered_json()).is_string() ||
        !handshake.value("pingInterval", nlohmann::ordered_json()).is_number_unsigned() ||
        !handshake.value("pingTimeout", nlohmann::ordered_json()).is_number_unsigned()) {
        failOpen(QStringLiteral("malformed handshake"));
        return;
    }
    m_openTimer.stop();
    m_sid = QString::fromStdString(handshake["sid"].get<std::string>());
    m_pingIntervalMs = boundPingMs("pingInterval", handshake["pingInterval"].get<quint64>());
    m_pingTimeoutMs = boundPingMs("pingTimeout", handshake["pingTimeout"].get<quint64>());
    // The limit can be lowered but not raised: an announced 100000 is used, 5000000 is cut to
    // 1000000, and a missing value leaves the default.
    if (handshake.contains("maxPayload") && handshake["maxPayload"].is_number_unsigned())
        m_maxPayload = qint64(std::min<quint64>(handshake["maxPayload"].get<quint64>(), MaxPayload));
    // Has to precede the signal and the sockets' turn, since sendEncoded() drops packets in any
    // other state.
    m_state = State::Open;
    resetPingTimer();
    QPointer<SocketIoManager> self(this);
    Q_EMIT opened();
    if (!self)
        return;
    if (m_reconnecting) {
        const int attempts = m_backoff.attempts();
        m_reconnecting = false;
        m_backoff.reset();
        Q_EMIT reconnected(attempts);
        if (!self)
            return;
    }
    // One socket's handler may delete another or close the connection, hence the tests in each
    // round.
    for (const auto& socket : guardedSockets())
        if (socket && m_state == State::Open)
            socket->onManagerOpen();
}

void SocketIoManager::onMessage(QByteArrayView payload) {
    QString why;
    std::optional<SocketIoPacket> packet = SocketIoPacket::decode(payload, &why);
    if (!packet) {
        qCWarning(lcSocketIo, "dropped a malformed packet: %s", qPrintable(why));
        return;
    }
    const auto found = m_sockets.find(packet->nsp);
    if (found == m_sockets.end() || !found->second->isActive()) {
        qCWarning(lcSocketIo, "dropped a packet for namespace %s, which is not joined",
                  qPrintable(packet->nsp));
        // A confirmation that came after we gave up: leave, so the server does not keep that socket.
        if (packet->type == SocketIoPacket::Type::Connect)
            sendPacket({SocketIoPacket::Type::Disconnect, packet->nsp, -1, nullptr});
        return;
    }
    found->second->onPacket(*packet);
}

void SocketIoManager::failOpen(const QString& message) {
    dropTransport();
    m_openTimer.stop();
    m_state = State::Closed;
    qCInfo(lcSocketIo, "connection failed: %s", qPrintable(message));
    QPointer<SocketIoManager> self(this);
    Q_EMIT error(message);
    if (!self)
        return;
    for (const auto& socket : guardedSockets())
        if (socket)
            socket->onManagerError(message);
    if (!self)
        return;
    // The flag has to be cleared first because reconnect() returns at once while it is set. A
    // close() made by a handler above has set m_skipReconnect, so nothing is scheduled then.
    if (m_reconnecting) {
        m_reconnecting = false;
        reconnect();
    } else if (m_options.reconnection && m_backoff.attempts() == 0) {
        reconnect();
    }
}

void SocketIoManager::lose(const QString& reason) {
    // Must run while m_state still has its old value: dropTransport() picks between a close
    // handshake and an abort by it.
    dropTransport();
    m_pingTimer.stop();
    m_pongTimer.stop();
    m_openTimer.stop();
    m_state = State::Closed;
    m_sid.clear();
    m_backoff.reset();
    qCInfo(lcSocketIo, "connection closed: %s", qPrintable(reason));
    QPointer<SocketIoManager> self(this);
    Q_EMIT closed(reason);
    if (!self)
        return;
    for (const auto& socket : guardedSockets())
        if (socket)
            socket->onManagerClose(reason);
    if (self && m_options.reconnection && !m_skipReconnect)
        reconnect();
}

// A snapshot, because handlers may add sockets to m_sockets during the round; a socket deleted
// meanwhile reads as null.
std::vector<QPointer<SocketIoSocket>> SocketIoManager::guardedSockets() const {
    std::vector<QPointer<SocketIoSocket>> sockets;
    for (const auto& [nsp, socket] : m_sockets)
        sockets.emplace_back(socket);
    return sockets;
}

void SocketIoManager::dropTransport() {
    if (!m_ws)
        return;
    // m_ws is cleared and the signals cut before the client is closed, so a late closed() from it
    // cannot be taken for the loss of a newer transport.
    WebSocketClient* ws = std::exchange(m_ws, nullptr);
    ws->disconnect(this);
    if (m_state == State::Open && m_skipReconnect) {
        // Closed on purpose: let the close handshake finish before the client goes, even when the manager
        // is deleted right after close(); a server that never answers is cut off after its ping timeout.
        ws->setParent(nullptr);
        connect(ws, &WebSocketClient::closed, ws, &QObject::deleteLater);
        QTimer::singleShot(m_pingTimeoutMs, ws, [ws] {
            ws->abort();
            ws->deleteLater();
        });
        ws->close();
    } else {
        ws->abort();
        // Deferred because this may run inside a signal of the client itself, as when onWsClosed()
        // leads here.
        ws->deleteLater();
    }
}

void SocketIoManager::reconnect() {
    if (m_reconnecting || m_skipReconnect)
        return;
    // A negative limit means endless retries. With a limit of 3, a call that finds three attempts
    // counted gives up and resets the count; 0 gives up at once.
    if (m_options.reconnectionAttempts >= 0 && m_backoff.attempts() >= m_options.reconnectionAttempts) {
        m_backoff.reset();
        Q_EMIT reconnectFailed();
        return;
    }
    const int delay = m_backoff.duration();
    // Stays set through the wait and the attempt itself, until onEngineOpen(), failOpen() or
    // close() clears it; failOpen() thereby recognises a retry.
    m_reconnecting = true;
    m_reconnectTimer.start(delay);
    Q_EMIT reconnectScheduled(m_backoff.attempts(), delay);
}

int SocketIoManager::boundPingMs(const char* name, quint64 announcedMs) const {
    const quint64 low = quint64(std::max(m_options.minPingMs, 0));
    // Negative options count as 0 and a maximum below the minimum is raised to it, as clamp()
    // needs ordered bounds. With bounds of 1000 and 60000, 25000 passes and 0 becomes 1000. The
    // bounds come from ints, so the result fits one.
    const quint64 high = std::max(low, quint64(std::max(m_options.maxPingMs, 0)));
    const quint64 bounded = std::clamp(announcedMs, low, high);
    if (bounded != announcedMs)
        qCWarning(lcSocketIo, "the server's %s of %llu ms is out of bounds; using %llu ms", name,
                  qulonglong(announcedMs), qulonglong(bounded));
    return int(bounded);
}

// Started at the handshake and again on each ping: with an interval of 25000 and a timeout of
// 20000, 45 seconds without a ping end the session.
void SocketIoManager::resetPingTimer() {
    m_pingTimer.start(m_pingIntervalMs + m_pingTimeoutMs);
}

} // namespace net
