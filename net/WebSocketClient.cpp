#include "WebSocketClient.h"

#include <QCryptographicHash>
#include <QPointer>
#include <QRandomGenerator>
#include <QSslSocket>
#include <QTcpSocket>

namespace net {

namespace {

constexpr quint8 OpContinuation = 0x0;
constexpr quint8 OpText = 0x1;
constexpr quint8 OpBinary = 0x2;
constexpr quint8 OpClose = 0x8;
constexpr quint8 OpPing = 0x9;
constexpr quint8 OpPong = 0xA;
constexpr qsizetype MaxHandshake = 16 * 1024;

bool header_has_token(const QByteArray& value, QByteArrayView token) {
    for (const QByteArray& part : value.split(','))
        if (part.trimmed().compare(token, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

WebSocketClient::WebSocketClient(QObject* parent) : QObject(parent) {}

WebSocketClient::~WebSocketClient() {
    abort();
}

void WebSocketClient::open(const QUrl& url) {
    abort();
    m_url = url;
    const bool tls = url.scheme() == QLatin1String("wss");
    m_socket = tls ? new QSslSocket(this) : new QTcpSocket(this);
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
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
    m_buffer.clear();
    m_readPos = 0;
    m_message.clear();
    m_state = State::Idle;
}

void WebSocketClient::onConnected() {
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
    const QByteArray data = m_socket->readAll();
    if (m_state != State::Handshake && m_state != State::Open && m_state != State::Closing)
        return;
    m_buffer += data;
    QPointer<WebSocketClient> self(this);
    if (m_state == State::Handshake && !readHandshake())
        return;
    if (self && (m_state == State::Open || m_state == State::Closing))
        readFrames();
}

bool WebSocketClient::readHandshake() {
    const qsizetype end = m_buffer.indexOf("\r\n\r\n");
    if (end < 0) {
        if (m_buffer.size() > MaxHandshake)
            fail(QStringLiteral("websocket handshake reply too large"));
        return false;
    }
    const QList<QByteArray> lines = m_buffer.left(end).split('\n');
    m_buffer.remove(0, end + 4);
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
    m_state = State::Open;
    QPointer<WebSocketClient> self(this);
    Q_EMIT opened();
    return !self.isNull() && m_state == State::Open;
}

void WebSocketClient::readFrames() {
    QPointer<WebSocketClient> self(this);
    for (;;) {
        const qsizetype available = m_buffer.size() - m_readPos;
        if (available < 2)
            break;
        const auto* p = reinterpret_cast<const unsigned char*>(m_buffer.constData() + m_readPos);
        const bool fin = p[0] & 0x80;
        const quint8 opcode = p[0] & 0x0F;
        if ((p[0] & 0x70) != 0 || (p[1] & 0x80) != 0) {
            fail(QStringLiteral("websocket frame with reserved bits or a mask"), 1002);
            return;
        }
        qsizetype header = 2;
        quint64 length = p[1] & 0x7F;
        if (length == 126) {
            if (available < 4)
                break;
            length = (quint64(p[2]) << 8) | p[3];
            header = 4;
        } else if (length == 127) {
            if (available < 10)
                break;
            length = 0;
            for (int i = 0; i < 8; ++i)
                length = (length << 8) | p[2 + i];
            header = 10;
        }
        const bool control = opcode & 0x8;
        if (control && (!fin || length > 125)) {
            fail(QStringLiteral("websocket control frame fragmented or too long"), 1002);
            return;
        }
        if (length > quint64(m_maxMessage) || qint64(m_message.size() + length) > m_maxMessage) {
            fail(QStringLiteral("websocket message too large"), 1009);
            return;
        }
        if (quint64(available - header) < length)
            break;
        const char* payload = m_buffer.constData() + m_readPos + header;
        m_readPos += header + qsizetype(length);

        switch (opcode) {
        case OpPing:
            sendFrame(OpPong, payload, qsizetype(length));
            break;
        case OpPong:
            break;
        case OpClose: {
            if (m_state == State::Open)
                sendFrame(OpClose, payload, std::min<qsizetype>(qsizetype(length), 2));
            finish(QStringLiteral("websocket closed by the server"), false);
            return;
        }
        case OpText:
        case OpBinary:
        case OpContinuation: {
            if (m_state != State::Open)
                break; // closing: only the server's close frame matters now
            const bool continuation = opcode == OpContinuation;
            if (continuation == (m_messageOpcode == 0)) {
                fail(QStringLiteral("websocket fragments out of order"), 1002);
                return;
            }
            if (!continuation)
                m_messageOpcode = opcode;
            if (fin && !continuation) {
                // The common case: a whole message in one frame, handed over without another copy.
                const QByteArray message(payload, qsizetype(length));
                m_messageOpcode = 0;
                if (opcode == OpText)
                    Q_EMIT textMessage(message);
                else
                    Q_EMIT binaryMessage(message);
            } else {
                m_message.append(payload, qsizetype(length));
                if (fin) {
                    const QByteArray message = std::exchange(m_message, QByteArray());
                    const quint8 kind = std::exchange(m_messageOpcode, quint8(0));
                    if (kind == OpText)
                        Q_EMIT textMessage(message);
                    else
                        Q_EMIT binaryMessage(message);
                }
            }
            if (!self || m_state != State::Open)
                return;
            break;
        }
        default:
            fail(QStringLiteral("websocket frame of unknown type"), 1002);
            return;
        }
    }
    if (m_readPos > 0 && (m_readPos == m_buffer.size() || m_readPos > 64 * 1024)) {
        m_buffer.remove(0, m_readPos);
        m_readPos = 0;
    }
}

void WebSocketClient::sendText(const QByteArray& utf8) {
    if (m_state == State::Open)
        sendFrame(OpText, utf8.constData(), utf8.size());
}

void WebSocketClient::sendFrame(quint8 opcode, const char* data, qsizetype size) {
    QByteArray frame;
    frame.reserve(size + 14);
    frame += char(0x80 | opcode);
    if (size < 126) {
        frame += char(0x80 | size);
    } else if (size <= 0xFFFF) {
        frame += char(0x80 | 126);
        frame += char(size >> 8);
        frame += char(size & 0xFF);
    } else {
        frame += char(0x80 | 127);
        for (int i = 7; i >= 0; --i)
            frame += char((quint64(size) >> (8 * i)) & 0xFF);
    }
    const quint32 mask = QRandomGenerator::global()->generate();
    const char key[4] = {char(mask >> 24), char(mask >> 16), char(mask >> 8), char(mask)};
    frame.append(key, 4);
    const qsizetype start = frame.size();
    frame.append(data, size);
    char* out = frame.data() + start;
    for (qsizetype i = 0; i < size; ++i)
        out[i] ^= key[i & 3];
    m_socket->write(frame);
}

void WebSocketClient::close() {
    if (m_state == State::Open) {
        const char code[2] = {char(1000 >> 8), char(1000 & 0xFF)};
        sendFrame(OpClose, code, 2);
        m_state = State::Closing;
        m_socket->disconnectFromHost();
    } else if (m_state == State::Connecting || m_state == State::Handshake) {
        finish(QStringLiteral("websocket closed before it opened"), false);
    }
}

void WebSocketClient::onDisconnected() {
    if (m_state == State::Closing)
        finish(QStringLiteral("websocket closed"), false);
    else if (m_state != State::Idle && m_state != State::Closed)
        finish(QStringLiteral("connection closed"), m_state != State::Open);
}

void WebSocketClient::onSocketError() {
    if (m_state == State::Idle || m_state == State::Closed)
        return;
    if (m_socket->error() == QAbstractSocket::RemoteHostClosedError && m_state == State::Open) {
        finish(QStringLiteral("connection closed"), false);
        return;
    }
    finish(m_socket->errorString(), true);
}

void WebSocketClient::fail(const QString& description, quint16 closeCode) {
    if (closeCode != 0 && m_state == State::Open) {
        const char code[2] = {char(closeCode >> 8), char(closeCode & 0xFF)};
        sendFrame(OpClose, code, 2);
        m_socket->flush();
    }
    finish(description, true);
}

void WebSocketClient::finish(const QString& description, bool error) {
    if (m_socket) {
        m_socket->disconnect(this);
        if (!error)
            m_socket->flush();
        m_socket->abort();
        m_socket->deleteLater();
        m_socket = nullptr;
    }
    m_state = State::Closed;
    Q_EMIT closed(description, error);
}

} // namespace net
