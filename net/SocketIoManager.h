#pragma once

#include "Backoff.h"
#include "SocketIoOptions.h"
#include "SocketIoPacket.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <map>
#include <vector>

namespace net {

class WebSocketClient;
class SocketIoSocket;

// One Socket.IO connection: Engine.IO v4 over a websocket (ws or wss), heartbeats, and namespace sockets
// multiplexed on it. Reconnects with the reference client's backoff after a lost connection; a namespace
// that the server disconnects is not rejoined, and once no namespace is active the connection closes for
// good. Malformed frames are logged and dropped. Deleting the manager closes its connection (the websocket
// close handshake finishes on its own) and calls no handler; from inside its own signals and handlers,
// destroy it with deleteLater().
class SocketIoManager : public QObject {
    Q_OBJECT

public:
    enum class State { Closed, Opening, Open };

    // `url` is the socket host ("http://host:port" or "https://..."); only its origin is used.
    explicit SocketIoManager(const QString& url, SocketIoOptions options = {}, QObject* parent = nullptr);
    ~SocketIoManager() override;

    // The socket for a namespace ("/rummy"), created on first use and owned by the manager.
    SocketIoSocket* socket(const QString& nsp);
    State state() const { return m_state; }
    bool isReconnecting() const { return m_reconnecting; }
    const SocketIoOptions& options() const { return m_options; }
    // The Engine.IO session id while open.
    QString sessionId() const { return m_sid; }

    // Opens the connection (sockets call this when they join).
    void open();
    // Closes the connection and stops reconnecting; connected sockets disconnect with "forced close" and
    // stay out until opened again.
    void close();

Q_SIGNALS:
    void opened();
    void closed(const QString& reason);
    // Opening the connection failed (each failed attempt).
    void error(const QString& message);
    // A reconnection attempt is due after delayMs (attempt counts from 1).
    void reconnectScheduled(int attempt, int delayMs);
    void reconnectAttempt(int attempt);
    void reconnected(int attempts);
    void reconnectFailed();

private:
    friend class SocketIoSocket;

    void sendPacket(const SocketIoPacket& packet) { sendEncoded(packet.encode()); }
    void sendEncoded(const QByteArray& packet);
    void socketInactive();

    void onWsText(const QByteArray& frame);
    void onWsBinary(const QByteArray& data);
    void onWsClosed(const QString& description, bool error);
    void onEngineOpen(QByteArrayView payload);
    void onMessage(QByteArrayView payload);
    void failOpen(const QString& message);
    void lose(const QString& reason);
    // The joined sockets, guarded: a socket's callback may delete itself or another one.
    std::vector<QPointer<SocketIoSocket>> guardedSockets() const;
    void dropTransport();
    void reconnect();
    void resetPingTimer();
    int boundPingMs(const char* name, quint64 announcedMs) const;

    QString m_url;
    SocketIoOptions m_options;
    Backoff m_backoff;
    WebSocketClient* m_ws{nullptr};
    std::map<QString, SocketIoSocket*> m_sockets;
    State m_state{State::Closed};
    QString m_sid;
    int m_pingIntervalMs{25000};
    int m_pingTimeoutMs{20000};
    // The largest Engine.IO packet taken: ours, or less when the server's handshake says so.
    qint64 m_maxPayload{0};
    bool m_reconnecting{false};
    bool m_skipReconnect{false};
    QTimer m_openTimer;
    QTimer m_pingTimer;
    // One pong answers every ping of a burst.
    QTimer m_pongTimer;
    QTimer m_reconnectTimer;
};

} // namespace net
