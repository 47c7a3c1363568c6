#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

class QTcpSocket;

namespace net {

// A client websocket (RFC 6455) over a TCP or TLS socket with certificate verification: the upgrade
// handshake, masked frames out, fragmented messages in, ping answered with pong, the close handshake.
// Every complete frame already received is handled in one pass (QWebSocket in Qt 6.4 returns to the event
// loop after each message, which caps a burst of small messages well below what the server sends).
class WebSocketClient : public QObject {
    Q_OBJECT

public:
    explicit WebSocketClient(QObject* parent = nullptr);
    ~WebSocketClient() override;

    // Connects to a ws:// or wss:// address; the path and query go on the request line as given.
    void open(const QUrl& url);
    // Sends one text message (UTF-8); ignored unless open.
    void sendText(const QByteArray& utf8);
    // Starts the close handshake; closed() follows once the server answers or the socket ends.
    void close();
    // Drops the connection at once; no signal follows.
    void abort();

    bool isOpen() const { return m_state == State::Open; }
    // A message (or a frame) above this size fails the connection with close code 1009.
    void setMaxMessageSize(qint64 bytes) { m_maxMessage = bytes; }

Q_SIGNALS:
    void opened();
    void textMessage(const QByteArray& utf8);
    void binaryMessage(const QByteArray& data);
    // Emitted once after open(): the handshake failed, the server closed, or the connection broke.
    // `error` is false for an orderly close by either side.
    void closed(const QString& description, bool error);

private:
    enum class State { Idle, Connecting, Handshake, Open, Closing, Closed };

    void onConnected();
    void onReadyRead();
    void onDisconnected();
    void onSocketError();
    bool readHandshake();
    void readFrames();
    void sendFrame(quint8 opcode, const char* data, qsizetype size);
    void fail(const QString& description, quint16 closeCode = 0);
    void finish(const QString& description, bool error);

    QTcpSocket* m_socket{nullptr};
    QUrl m_url;
    QByteArray m_key;
    QByteArray m_buffer;
    qsizetype m_readPos{0};
    QByteArray m_message;
    quint8 m_messageOpcode{0};
    qint64 m_maxMessage{16 * 1024 * 1024};
    State m_state{State::Idle};
};

} // namespace net
