#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <deque>
#include <sys/types.h>

class QElapsedTimer;
class QTcpSocket;
struct wslay_event_context;
struct wslay_event_on_frame_recv_chunk_arg;
struct wslay_event_on_frame_recv_start_arg;
struct wslay_event_on_msg_recv_arg;

namespace net {

// A client websocket (RFC 6455) over a TCP or TLS socket with certificate verification: the upgrade
// handshake here, the framing by wslay (masked frames out, fragmented messages in, ping answered with
// pong, the close handshake). Messages are handed over in batches, a bounded number and time per event-loop
// turn, the rest on the next turns (QWebSocket in Qt 6.4 hands over one per turn, which caps a burst of
// small messages well below what the server sends; all at once would freeze the loop for a flood). While a
// turn's worth waits, nothing more is read: the socket's buffer is bounded, so a flood waits in the kernel
// and pushes back on the server. Protocol faults fail the connection with their close code: text that is
// not UTF-8 (1007), a malformed close frame (1002), a message above the size cap (1009); so does a write
// queue above its cap (a peer that sends but never reads would otherwise grow it without end).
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
    void setMaxMessageSize(qint64 bytes);
    // Bytes waiting to go out (socket and framing queues together) above which the connection fails.
    void setMaxWriteQueue(qint64 bytes) { m_maxWriteQueue = bytes; }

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
    bool deliver(const QElapsedTimer& turn);
    bool canRead() const;
    bool hasUnread() const;
    qint64 frameRoom() const;
    void endOfStream(const QString& description);
    void flushFrames();
    bool writeQueueFull() const;
    // Both take the description by value: it may be a member that the teardown clears.
    void fail(QString description, quint16 closeCode = 0);
    void finish(QString description, bool error);
    void freeFraming();
    void refuse(const char* why, quint16 code);

    // wslay callbacks.
    static ssize_t recvBytes(wslay_event_context* ctx, quint8* buf, size_t len, int flags, void* self);
    static ssize_t sendBytes(wslay_event_context* ctx, const quint8* data, size_t len, int flags, void* self);
    static int makeMask(wslay_event_context* ctx, quint8* buf, size_t len, void* self);
    static void startFrame(wslay_event_context* ctx, const wslay_event_on_frame_recv_start_arg* arg,
                           void* self);
    static void takeChunk(wslay_event_context* ctx, const wslay_event_on_frame_recv_chunk_arg* arg,
                          void* self);
    static void endFrame(wslay_event_context* ctx, void* self);
    static void takeMessage(wslay_event_context* ctx, const wslay_event_on_msg_recv_arg* arg, void* self);

    struct Message {
        bool text;
        QByteArray data;
    };

    QTcpSocket* m_socket{nullptr};
    wslay_event_context* m_framing{nullptr};
    QUrl m_url;
    QByteArray m_key;
    // Bytes after the handshake reply, read by wslay before the socket's own.
    QByteArray m_early;
    // Messages wslay completed, handed over once it has returned, a batch per turn.
    std::deque<Message> m_received;
    qint64 m_receivedBytes{0};
    // Pings, pongs and closes read this turn.
    int m_turnControlFrames{0};
    // The next turn, while messages wait or the socket holds unread bytes.
    QTimer m_nextTurn;
    // The data message being assembled.
    QByteArray m_message;
    bool m_messageText{false};
    bool m_inDataFrame{false};
    bool m_frameFin{false};
    QString m_fault;
    quint16 m_faultCode{0};
    bool m_serverClosed{false};
    bool m_readFailed{false};
    // The server ended the stream while messages still waited; closed() follows once they are delivered.
    QString m_ended;
    qint64 m_maxMessage{16 * 1024 * 1024};
    qint64 m_maxWriteQueue{16 * 1024 * 1024};
    State m_state{State::Idle};
};

} // namespace net
