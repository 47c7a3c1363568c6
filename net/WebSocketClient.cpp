#include "WebSocketClient.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QPointer>
#include <QRandomGenerator>
#include <QSslSocket>
#include <QTcpSocket>

#include <cstring>
#include <utility>

#include <wslay/wslay.h>

namespace net {

namespace {

constexpr qsizetype MaxHandshake = 16 * 1024;
constexpr quint16 CodeNormal = 1000;
constexpr quint16 CodeProtocolError = 1002;
constexpr quint16 CodeTooBig = 1009;
// Socket bytes above which a send hands them to the kernel at once instead of at the next event loop
// pass, so the server starts on a burst while the rest is still being framed.
constexpr qint64 EagerWrite = 64 * 1024;
// A turn hands over at most this many messages and stops early once it has run this long, so timers,
// input and painting keep their pace through a flood.
constexpr int MaxMessagesPerTurn = 256;
constexpr qint64 MaxTurnNs = 4'000'000;
// Decoded messages past which nothing more is read until they have been handed over.
constexpr qint64 MaxBacklogBytes = 1024 * 1024;
// A frame takes two bytes at least: a read of twice the frames a turn may still take keeps a burst of tiny
// frames within its share (but never under this, so big frames still arrive in useful pieces).
constexpr qint64 MinRead = 64;
// The socket's read buffer: what does not fit waits in the kernel, whose window pushes back on the server.
constexpr qint64 ReadBufferBytes = 256 * 1024;

bool header_has_token(const QByteArray& value, QByteArrayView token) {
    for (const QByteArray& part : value.split(','))
        if (part.trimmed().compare(token, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

WebSocketClient::WebSocketClient(QObject* parent) : QObject(parent) {
    m_nextTurn.setSingleShot(true);
    m_nextTurn.setInterval(0);
    connect(&m_nextTurn, &QTimer::timeout, this, &WebSocketClient::readFrames);
}

WebSocketClient::~WebSocketClient() {
    abort();
}

void WebSocketClient::open(const QUrl& url) {
    abort();
    m_url = url;
    const bool tls = url.scheme() == QLatin1String("wss");
    m_socket = tls ? new QSslSocket(this) : new QTcpSocket(this);
    m_socket->setReadBufferSize(ReadBufferBytes);
    if (tls)
        connect(static_cast<QSslSocket*>(m_socket), &QSslSocket::encrypted, this,
                &WebSocketClient::onConnected);
    else
        connect(m_socket, &QTcpSocket::connected, this, &WebSocketClient::onConnected);
    connect(m_socket, &QTcpSocket::readyRead, this, &WebSocketClient::onReadyRead);
    connect(m_socket, &QTcpSocket::disconnected, this, &WebSocketClient::onDisconnected);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &WebSocketClient::onSocketError);
    m_state = State::Connecting;
    const quint16 port = quint16(url.port(tls ? 443 : 80));
    if (tls)
        static_cast<QSslSocket*>(m_socket)->connectToHostEncrypted(url.host(), port);
    else
        m_socket->connectToHost(url.host(), port);
}

void WebSocketClient::abort() {
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->abort();
        m_socket->deleteLater();
        m_socket = nullptr;
    }
    freeFraming();
    m_state = State::Idle;
}

void WebSocketClient::setMaxMessageSize(qint64 bytes) {
    m_maxMessage = bytes;
    if (m_framing)
        wslay_event_config_set_max_recv_msg_length(m_framing, quint64(bytes));
}

void WebSocketClient::freeFraming() {
    if (m_framing)
        wslay_event_context_free(m_framing);
    m_framing = nullptr;
    m_nextTurn.stop();
    m_early.clear();
    m_received.clear();
    m_receivedBytes = 0;
    m_message.clear();
    m_fault.clear();
    m_faultCode = 0;
    m_serverClosed = false;
    m_readFailed = false;
    m_ended.clear();
}

void WebSocketClient::onConnected() {
    // Qt applies socket options only to a connected socket.
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    QByteArray nonce(16, Qt::Uninitialized);
    QRandomGenerator::system()->generate(nonce.begin(), nonce.end());
    m_key = nonce.toBase64();
    QByteArray target = m_url.path(QUrl::FullyEncoded).toLatin1();
    if (target.isEmpty())
        target = "/";
    if (m_url.hasQuery())
        target += '?' + m_url.query(QUrl::FullyEncoded).toLatin1();
    QByteArray request = "GET " + target +
                         " HTTP/1.1\r\nHost: " + m_url.authority(QUrl::FullyEncoded).toLatin1() +
                         "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: " + m_key +
                         "\r\nSec-WebSocket-Version: 13\r\n\r\n";
    m_state = State::Handshake;
    m_socket->write(request);
}

void WebSocketClient::onReadyRead() {
    if (m_state == State::Handshake) {
        m_early += m_socket->readAll();
        QPointer<WebSocketClient> self(this);
        if (!readHandshake() || !self)
            return;
    }
    if (m_state == State::Open || m_state == State::Closing) {
        // A turn already due reads these bytes too.
        if (!m_nextTurn.isActive())
            readFrames();
    } else {
        m_socket->readAll();
    }
}

bool WebSocketClient::readHandshake() {
    const qsizetype end = m_early.indexOf("\r\n\r\n");
    if (end < 0) {
        if (m_early.size() > MaxHandshake)
            fail(QStringLiteral("websocket handshake reply too large"));
        return false;
    }
    if (end > MaxHandshake) {
        fail(QStringLiteral("websocket handshake reply too large"));
        return false;
    }
    const QList<QByteArray> lines = m_early.left(end).split('\n');
    m_early.remove(0, end + 4);
    const QList<QByteArray> status = lines.first().trimmed().split(' ');
    if (status.size() < 2 || !status[0].startsWith("HTTP/1.") || status[1] != "101") {
        fail(QStringLiteral("websocket handshake refused with status %1")
                 .arg(QString::fromLatin1(status.value(1, QByteArrayLiteral("?")))));
        return false;
    }
    QByteArray upgrade, connection, accept;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = lines[i].left(colon).trimmed().toLower();
        const QByteArray value = lines[i].mid(colon + 1).trimmed();
        if (name == "upgrade")
            upgrade = value;
        else if (name == "connection")
            connection = value;
        else if (name == "sec-websocket-accept")
            accept = value;
    }
    const QByteArray expected =
        QCryptographicHash::hash(m_key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11", QCryptographicHash::Sha1)
            .toBase64();
    if (upgrade.compare("websocket", Qt::CaseInsensitive) != 0 || !header_has_token(connection, "upgrade") ||
        accept != expected) {
        fail(QStringLiteral("websocket handshake reply is not valid"));
        return false;
    }
    const wslay_event_callbacks callbacks{&WebSocketClient::recvBytes,  &WebSocketClient::sendBytes,
                                          &WebSocketClient::makeMask,   &WebSocketClient::startFrame,
                                          &WebSocketClient::takeChunk,  &WebSocketClient::endFrame,
                                          &WebSocketClient::takeMessage};
    if (wslay_event_context_client_init(&m_framing, &callbacks, this) != 0) {
        m_framing = nullptr;
        fail(QStringLiteral("websocket framing could not start"));
        return false;
    }
    // Messages are assembled here, straight from wslay's read buffer, instead of in wslay's own copies.
    wslay_event_config_set_no_buffering(m_framing, 1);
    wslay_event_config_set_max_recv_msg_length(m_framing, quint64(m_maxMessage));
    m_state = State::Open;
    QPointer<WebSocketClient> self(this);
    Q_EMIT opened();
    return !self.isNull() && m_state == State::Open;
}

ssize_t WebSocketClient::recvBytes(wslay_event_context* ctx, quint8* buf, size_t len, int, void* self) {
    auto* client = static_cast<WebSocketClient*>(self);
    const qint64 room = client->frameRoom();
    const qint64 wanted = std::min(qint64(len), std::max(2 * room, MinRead));
    qint64 got = 0;
    if (room == 0) {
        got = 0;
    } else if (!client->m_early.isEmpty()) {
        got = std::min<qint64>(wanted, client->m_early.size());
        std::memcpy(buf, client->m_early.constData(), size_t(got));
        client->m_early.remove(0, qsizetype(got));
    } else if (client->m_socket->bytesAvailable() > 0) {
        // Also after the server has gone: what it sent before is still in the buffer.
        got = client->m_socket->read(reinterpret_cast<char*>(buf), wanted);
    }
    if (got <= 0) {
        wslay_event_set_error(ctx, got < 0 ? WSLAY_ERR_CALLBACK_FAILURE : WSLAY_ERR_WOULDBLOCK);
        return -1;
    }
    return ssize_t(got);
}

ssize_t WebSocketClient::sendBytes(wslay_event_context* ctx, const quint8* data, size_t len, int,
                                   void* self) {
    const qint64 written = static_cast<WebSocketClient*>(self)->m_socket->write(
        reinterpret_cast<const char*>(data), qint64(len));
    if (written < 0) {
        wslay_event_set_error(ctx, WSLAY_ERR_CALLBACK_FAILURE);
        return -1;
    }
    return ssize_t(written);
}

int WebSocketClient::makeMask(wslay_event_context*, quint8* buf, size_t len, void*) {
    for (size_t i = 0; i < len; ++i)
        buf[i] = quint8(QRandomGenerator::global()->generate());
    return 0;
}

// The frame and message callbacks run inside wslay_event_recv: they only record, so no slot can end the
// connection under wslay's feet. wslay checks the framing (order of fragments, control frames, reserved
// bits, close codes and reasons) and that text is UTF-8; a message's total size is checked here.
void WebSocketClient::refuse(const char* why, quint16 code) {
    if (!m_fault.isEmpty())
        return;
    m_fault = QString::fromLatin1(why);
    m_faultCode = code;
    wslay_event_shutdown_read(m_framing);
}

void WebSocketClient::startFrame(wslay_event_context*, const wslay_event_on_frame_recv_start_arg* arg,
                                 void* self) {
    auto* client = static_cast<WebSocketClient*>(self);
    client->m_inDataFrame = (arg->opcode & 0x8) == 0;
    if (!client->m_inDataFrame)
        return;
    client->m_frameFin = arg->fin;
    if (arg->opcode != WSLAY_CONTINUATION_FRAME) {
        client->m_messageText = arg->opcode == WSLAY_TEXT_FRAME;
        client->m_message.clear();
    }
    const quint64 total = quint64(client->m_message.size()) + arg->payload_length;
    if (total > quint64(client->m_maxMessage))
        return client->refuse("websocket message too large", CodeTooBig);
    client->m_message.reserve(qsizetype(total));
}

void WebSocketClient::takeChunk(wslay_event_context*, const wslay_event_on_frame_recv_chunk_arg* arg,
                                void* self) {
    auto* client = static_cast<WebSocketClient*>(self);
    if (client->m_inDataFrame && client->m_fault.isEmpty())
        client->m_message.append(reinterpret_cast<const char*>(arg->data), qsizetype(arg->data_length));
}

void WebSocketClient::endFrame(wslay_event_context*, void* self) {
    auto* client = static_cast<WebSocketClient*>(self);
    if (!client->m_inDataFrame || !client->m_frameFin || !client->m_fault.isEmpty())
        return;
    QByteArray message = std::exchange(client->m_message, QByteArray());
    if (client->m_state == State::Open) {
        client->m_receivedBytes += message.size();
        client->m_received.push_back({client->m_messageText, std::move(message)});
    }
}

// Control frames count towards the turn's share, so a flood of pings is spread over turns too. wslay has
// answered a ping and refused close frames with a bad code or reason, but reads a one-byte close payload as
// a close without a code, which is a protocol error instead.
void WebSocketClient::takeMessage(wslay_event_context*, const wslay_event_on_msg_recv_arg* arg, void* self) {
    auto* client = static_cast<WebSocketClient*>(self);
    if (arg->opcode & 0x8)
        ++client->m_turnControlFrames;
    if (arg->opcode != WSLAY_CONNECTION_CLOSE || !client->m_fault.isEmpty())
        return;
    if (arg->msg_length == 1)
        client->refuse("websocket close frame is malformed", CodeProtocolError);
    else
        client->m_serverClosed = true;
}

bool WebSocketClient::canRead() const {
    return !m_readFailed && m_fault.isEmpty() && !m_serverClosed && wslay_event_get_read_enabled(m_framing);
}

bool WebSocketClient::hasUnread() const {
    return canRead() && (!m_early.isEmpty() || m_socket->bytesAvailable() > 0);
}

// Frames this turn may still read: its share less the messages waiting and the control frames read; none
// while the waiting messages hold MaxBacklogBytes.
qint64 WebSocketClient::frameRoom() const {
    if (m_receivedBytes >= MaxBacklogBytes)
        return 0;
    return std::max<qint64>(0, MaxMessagesPerTurn - qint64(m_received.size()) - m_turnControlFrames);
}

// One turn: frames are read while the backlog has room, a batch is handed over, and another turn follows
// while messages wait or bytes are unread. How the stream ended is acted on once everything before it has
// been handed over.
void WebSocketClient::readFrames() {
    if (!m_framing || (m_state != State::Open && m_state != State::Closing))
        return;
    QElapsedTimer turn;
    turn.start();
    QPointer<WebSocketClient> self(this);
    m_turnControlFrames = 0;
    if (canRead() && frameRoom() > 0)
        m_readFailed = wslay_event_recv(m_framing) != 0;
    if (!deliver(turn) || !self)
        return;
    if (!m_received.empty() || hasUnread()) {
        m_nextTurn.start();
        flushFrames();
        return;
    }
    if (m_readFailed) {
        fail(QStringLiteral("websocket read failed"));
        return;
    }
    if (!m_fault.isEmpty()) {
        fail(m_fault, m_faultCode);
        return;
    }
    if (m_serverClosed) {
        flushFrames();
        if (self && m_state != State::Closed)
            finish(QStringLiteral("websocket closed by the server"), false);
        return;
    }
    // wslay refused a frame itself (reserved bits, a masked or fragmented control frame, an unknown type,
    // a message above the cap) and queued the matching close.
    if (!wslay_event_get_read_enabled(m_framing)) {
        // wslay knows the code it chose once the close has gone out.
        flushFrames();
        if (self && m_state != State::Closed)
            fail(wslay_event_get_status_code_sent(m_framing) == CodeTooBig
                     ? QStringLiteral("websocket message too large")
                     : QStringLiteral("websocket protocol error"));
        return;
    }
    if (!m_ended.isEmpty()) {
        finish(m_ended, false);
        return;
    }
    flushFrames();
}

// Hands over waiting messages until the turn's count or time is used up (one at least, so a slow listener
// still moves on). False once the client has closed or gone: a listener may do either.
bool WebSocketClient::deliver(const QElapsedTimer& turn) {
    QPointer<WebSocketClient> self(this);
    for (int n = 0; n < MaxMessagesPerTurn && !m_received.empty() && m_state == State::Open; ++n) {
        if (n > 0 && turn.nsecsElapsed() > MaxTurnNs)
            break;
        const Message message = std::move(m_received.front());
        m_received.pop_front();
        m_receivedBytes -= message.data.size();
        if (message.text)
            Q_EMIT textMessage(message.data);
        else
            Q_EMIT binaryMessage(message.data);
        if (!self || m_state != State::Open)
            return false;
    }
    return true;
}

// The server ended the stream; what it sent before still reaches the listeners, over the next turns.
void WebSocketClient::endOfStream(const QString& description) {
    if (m_received.empty() && !hasUnread()) {
        finish(description, false);
        return;
    }
    if (m_ended.isEmpty())
        m_ended = description;
    m_nextTurn.start();
}

bool WebSocketClient::writeQueueFull() const {
    return m_socket->bytesToWrite() + qint64(wslay_event_get_queued_msg_length(m_framing)) > m_maxWriteQueue;
}

// Hands queued frames (pongs and close replies included) to the socket, failing the connection once more
// than the cap waits to go out.
void WebSocketClient::flushFrames() {
    if (m_socket->state() == QAbstractSocket::UnconnectedState)
        return;
    // A lone message goes out now rather than on the loop's next turn; a burst gathers behind it.
    const bool idle = m_socket->bytesToWrite() == 0;
    if (wslay_event_send(m_framing) != 0) {
        fail(QStringLiteral("websocket write failed"));
        return;
    }
    if (idle || m_socket->bytesToWrite() > EagerWrite)
        m_socket->flush();
    if (writeQueueFull())
        fail(QStringLiteral("websocket write queue full: the server is not reading"));
}

void WebSocketClient::sendText(const QByteArray& utf8) {
    if (m_state != State::Open)
        return;
    const wslay_event_msg message{WSLAY_TEXT_FRAME, reinterpret_cast<const quint8*>(utf8.constData()),
                                  size_t(utf8.size())};
    if (wslay_event_queue_msg(m_framing, &message) != 0) {
        fail(QStringLiteral("websocket message could not be queued"));
        return;
    }
    flushFrames();
}

void WebSocketClient::close() {
    if (m_state == State::Open) {
        wslay_event_queue_close(m_framing, CodeNormal, nullptr, 0);
        wslay_event_send(m_framing);
        // Nothing the server sent is handed over after our own close.
        m_received.clear();
        m_receivedBytes = 0;
        m_state = State::Closing;
        m_socket->disconnectFromHost();
    } else if (m_state == State::Connecting || m_state == State::Handshake) {
        finish(QStringLiteral("websocket closed before it opened"), false);
    }
}

void WebSocketClient::onDisconnected() {
    if (m_state == State::Closing)
        finish(QStringLiteral("websocket closed"), false);
    else if (m_state == State::Open)
        endOfStream(QStringLiteral("connection closed"));
    else if (m_state != State::Idle && m_state != State::Closed)
        finish(QStringLiteral("connection closed"), true);
}

void WebSocketClient::onSocketError() {
    if (m_state == State::Idle || m_state == State::Closed)
        return;
    if (m_socket->error() == QAbstractSocket::RemoteHostClosedError && m_state == State::Open) {
        endOfStream(QStringLiteral("connection closed"));
        return;
    }
    finish(m_socket->errorString(), true);
}

void WebSocketClient::fail(QString description, quint16 closeCode) {
    // Written past wslay, whose queue may already hold its own reply to the server's close. A write queue
    // over its cap is not grown further.
    if (closeCode != 0 && m_framing && m_state == State::Open && !writeQueueFull()) {
        const quint32 mask = QRandomGenerator::global()->generate();
        const char key[4] = {char(mask >> 24), char(mask >> 16), char(mask >> 8), char(mask)};
        const char frame[8] = {char(0x80 | WSLAY_CONNECTION_CLOSE),
                               char(0x80 | 2),
                               key[0],
                               key[1],
                               key[2],
                               key[3],
                               char((closeCode >> 8) ^ key[0]),
                               char((closeCode & 0xFF) ^ key[1])};
        m_socket->write(frame, sizeof frame);
    }
    if (m_socket)
        m_socket->flush();
    finish(std::move(description), true);
}

void WebSocketClient::finish(QString description, bool error) {
    if (m_socket) {
        m_socket->disconnect(this);
        if (!error)
            m_socket->flush();
        m_socket->abort();
        m_socket->deleteLater();
        m_socket = nullptr;
    }
    freeFraming();
    m_state = State::Closed;
    Q_EMIT closed(description, error);
}

} // namespace net
