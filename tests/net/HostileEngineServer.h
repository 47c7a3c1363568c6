/*
 * Speaks just enough of the WebSocket, Engine.IO and Socket.IO protocols to get a client joined,
 * then hands over to the script. Each connection has its own buffer: bytes pile up there until the
 * upgrade request is complete, and after that until whole frames can be cut off. A CONNECT among
 * them is confirmed and passed to onJoin. Messages from all connections land in one list.
 * Everything runs from socket signals, so the thread needs a running event loop.
 */
#pragma once

#include <QCryptographicHash>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>
#include <memory>

// A hostile Engine.IO server on 127.0.0.1 for client tests and benchmarks: answers the websocket upgrade,
// opens the session with whatever handshake it is given (ping timing, maxPayload), confirms namespace
// CONNECTs, and from then on writes what the script wants: floods, oversized messages, silence. Keeps the
// client's text messages (pongs included) in order.
class HostileEngineServer {
public:
    // Runs once a namespace CONNECT has been confirmed ("/" for the main namespace).
    using OnJoin = std::function<void(QTcpSocket* socket, const QByteArray& nsp)>;

    // The leading 0 marks an Engine.IO open packet. The numbers go in as given, so a test can also
    // announce zero or absurd timings.
    static QByteArray handshake(qint64 pingIntervalMs, qint64 pingTimeoutMs, qint64 maxPayload = 1000000) {
        return "0{\"sid\":\"hostile\",\"upgrades\":[],\"pingInterval\":" +
               QByteArray::number(pingIntervalMs) + ",\"pingTimeout\":" + QByteArray::number(pingTimeoutMs) +
               ",\"maxPayload\":" + QByteArray::number(maxPayload) + "}";
    }

    // A server frame (unmasked) holding one whole message.
    static QByteArray frame(const QByteArray& payload, quint8 opcode = 0x1) {
        // The 0x80 bit marks the final fragment, so a text message starts with the byte 0x81.
        QByteArray out(1, char(0x80 | opcode));
        const quint64 size = quint64(payload.size());
        // Up to 125 the size fits in the one length byte. The marker 126 means two more bytes
        // follow and 127 means eight, high byte first: 300 bytes are announced as 126, 1, 44,
        // since 300 = 1 x 256 + 44.
        if (size < 126) {
            out += char(size);
        } else if (size <= 0xFFFF) {
            out += char(126);
            out += char(size >> 8);
            out += char(size & 0xFF);
        } else {
            out += char(127);
            for (int shift = 56; shift >= 0; shift -= 8)
                out += char((size >> shift) & 0xFF);
        }
        return out + payload;
    }

    explicit HostileEngineServer(QByteArray handshake, OnJoin onJoin = {})
        : m_handshake(std::move(handshake)), m_onJoin(std::move(onJoin)) {
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            // One signal may stand for several waiting connections, so all of them are taken.
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                accept(socket);
        });
        // Port 0 lets the system choose a free port, so servers running side by side do not clash;
        // port() tells which one it was.
        m_server.listen(QHostAddress::LocalHost, 0);
    }

    quint16 port() const { return m_server.serverPort(); }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(port()); }
    // The client's text messages so far.
    const QList<QByteArray>& received() const { return m_received; }
    qsizetype count(const QByteArray& message) const { return m_received.count(message); }

private:
    void accept(QTcpSocket* socket) {
        // Held by shared pointers because the handler below goes on using them long after accept()
        // has returned.
        auto buffer = std::make_shared<QByteArray>();
        auto upgraded = std::make_shared<bool>(false);
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer, upgraded] {
            buffer->append(socket->readAll());
            if (!*upgraded) {
                const qsizetype end = buffer->indexOf("\r\n\r\n");
                // The request may arrive in pieces; nothing is answered until the blank line that
                // ends its head is there.
                if (end < 0)
                    return;
                // 19 is the length of the searched text with its colon and space, so this is where
                // the key begins. The header is found only in this exact spelling.
                const qsizetype at = buffer->indexOf("Sec-WebSocket-Key: ") + 19;
                const QByteArray key = buffer->mid(at, buffer->indexOf("\r\n", at) - at);
                // The WebSocket protocol asks for the SHA-1 of the key joined to this fixed GUID,
                // in Base64. A conforming client gives up the connection if it does not match.
                const QByteArray accept =
                    QCryptographicHash::hash(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11",
                                             QCryptographicHash::Sha1)
                        .toBase64();
                // Only the head goes; frames that came right behind it stay and are read below.
                buffer->remove(0, end + 4);
                *upgraded = true;
                socket->write(
                    "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                    "Sec-WebSocket-Accept: " +
                    accept + "\r\n\r\n" + frame(m_handshake));
            }
            readClientFrames(socket, *buffer);
        });
    }

    // The client's frames are masked; only whole text messages in single frames are kept.
    void readClientFrames(QTcpSocket* socket, QByteArray& bytes) {
        // One read may hold several frames or part of one. Each early return leaves the bytes
        // untouched, so the frame is parsed again from its start when more arrive.
        while (bytes.size() >= 2) {
            const quint8 opcode = quint8(bytes[0]) & 0x0F;
            quint64 length = quint8(bytes[1]) & 0x7F;
            qsizetype header = 2;
            if (length == 126) {
                if (bytes.size() < 4)
                    return;
                length = (quint64(quint8(bytes[2])) << 8) | quint8(bytes[3]);
                header = 4;
            } else if (length == 127) {
                if (bytes.size() < 10)
                    return;
                length = 0;
                for (int i = 2; i < 10; ++i)
                    length = (length << 8) | quint8(bytes[i]);
                header = 10;
            }
            // The 4 is the masking key between header and payload: a 5-byte message needs 2 + 4 +
            // 5 = 11 bytes.
            if (quint64(bytes.size()) < quint64(header) + 4 + length)
                return;
            const QByteArray key = bytes.mid(header, 4);
            QByteArray payload = bytes.mid(header + 4, qsizetype(length));
            // Done before the opcode is looked at, so that skipped frames are used up too and the
            // loop moves on.
            bytes.remove(0, header + 4 + qsizetype(length));
            for (qsizetype i = 0; i < payload.size(); ++i)
                payload[i] = char(payload[i] ^ key[i & 3]);
            if (opcode != 0x1)
                continue;
            // Stored before join() runs, so the script already finds the CONNECT among the
            // received messages.
            m_received.append(payload);
            // 4 is an Engine.IO message and the 0 after it a Socket.IO CONNECT.
            if (payload.startsWith("40"))
                join(socket, payload);
        }
    }

    void join(QTcpSocket* socket, const QByteArray& connect) {
        QByteArray nsp = "/";
        // In "40/chat,{}" the slash is at index 2 and the comma at 7, so the 5 characters "/chat"
        // are taken. Without a slash it is the main namespace.
        if (connect.size() > 2 && connect[2] == '/')
            nsp = connect.mid(2, connect.indexOf(',') - 2);
        // Written before the script is called, so whatever the script sends reaches the client
        // after the confirmation.
        socket->write(
            frame(nsp == "/" ? QByteArray("40{\"sid\":\"n1\"}") : "40" + nsp + ",{\"sid\":\"n1\"}"));
        if (m_onJoin)
            m_onJoin(socket, nsp);
    }

    QTcpServer m_server;
    QByteArray m_handshake;
    OnJoin m_onJoin;
    QList<QByteArray> m_received;
};
