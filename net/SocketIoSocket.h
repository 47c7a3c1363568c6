#pragma once

#include "SocketIoPacket.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

class QTimer;

namespace net {

class SocketIoManager;

// One namespace on a SocketIoManager's connection. Handlers and signals run on the manager's thread.
// Besides server events, handlers registered for "connect", "disconnect" (argument: reason text) and
// "connect_error" (argument: the server's error object or text) run at those moments.
//
// Every handler and ack callback has an owner, a life token that expires when its owner goes (an engine
// object's lifeToken(), or any shared_ptr the caller keeps): once it has expired the callback is dropped,
// never called.
//
// Emits made while not connected are kept, up to options().maxBufferedEmits, and sent in order once the
// namespace connects; a namespace the server does not confirm within options().namespaceTimeoutMs fails
// with connect_error and drops them.
//
// An emit the server must confirm (a bet) goes through emitWithAck: when no answer comes within the ack
// timeout, or the socket disconnects first, the callback gets nullopt and the bet is reported failed.
class SocketIoSocket : public QObject {
    Q_OBJECT

public:
    using Args = std::vector<nlohmann::ordered_json>;
    using Handler = std::function<void(const Args& args)>;
    // The server's ack arguments, or nullopt when the emit was refused, the socket disconnected or the
    // timeout ran out first.
    using AckCallback = std::function<void(const std::optional<Args>& args)>;
    // Expires when the owner of a handler or ack callback is gone; an empty one counts as gone.
    using Owner = std::weak_ptr<const void>;

    QString nsp() const { return m_nsp; }
    // The server's id for this socket while connected; empty otherwise.
    QString id() const { return m_id; }
    bool isConnected() const { return m_connected; }
    // Connecting or connected: rejoins after each reconnection of the manager.
    bool isActive() const { return m_active; }
    SocketIoManager* manager() const { return m_manager; }

    // Joins the namespace (opening the manager's connection when needed).
    void open();
    // Leaves the namespace; the manager closes its connection once no namespace is active.
    void close();

    // Calls handler for each `event` while owner lives.
    void on(const QString& event, Owner owner, Handler handler);
    // Owned by this socket: for callers whose captures outlive it (tests, benchmarks).
    void on(const QString& event, Handler handler) { on(event, m_life, std::move(handler)); }
    void off(const QString& event);

    // Each returns false when the emit was refused: not connected and the buffer is full.
    bool emitEvent(const QString& event, const nlohmann::ordered_json& arg);
    bool emitArgs(const QString& event, const Args& args);
    // Calls callback once, while owner lives, with the server's answer or nullopt; a refused emit gets
    // nullopt before this returns. `timeoutMs` defaults to options().ackTimeoutMs; 0 waits until the
    // socket disconnects.
    bool emitWithAck(const QString& event, const Args& args, Owner owner, AckCallback callback,
                     std::optional<int> timeoutMs = std::nullopt);
    bool emitWithAck(const QString& event, const Args& args, AckCallback callback,
                     std::optional<int> timeoutMs = std::nullopt) {
        return emitWithAck(event, args, m_life, std::move(callback), timeoutMs);
    }

Q_SIGNALS:
    void connected();
    void disconnected(const QString& reason);
    void connectError(const nlohmann::ordered_json& error);

private:
    friend class SocketIoManager;

    SocketIoSocket(SocketIoManager* manager, const QString& nsp);

    void onManagerOpen();
    void onManagerClose(const QString& reason);
    void onManagerError(const QString& message);
    void onPacket(SocketIoPacket& packet);
    bool send(const QByteArray& packet);
    void dispatch(const QString& event, const Args& args);
    void becomeInactive();
    void disconnectedBy(const QString& reason);
    void failPendingAcks();
    void failConnect(const nlohmann::ordered_json& error);
    void onNamespaceTimeout();
    void armAckTimer(qint64 remainingMs);
    void expireAcks();

    struct Registration {
        Owner owner;
        Handler handler;
    };
    struct PendingAck {
        Owner owner;
        AckCallback callback;
        QDeadlineTimer deadline{QDeadlineTimer::Forever};
    };
    static void answer(PendingAck& ack, const std::optional<Args>& args);

    SocketIoManager* m_manager{nullptr};
    QString m_nsp;
    QString m_id;
    bool m_active{false};
    bool m_connected{false};
    // Shared so a dispatch can hold on to its handlers while one of them changes the list.
    std::map<QString, std::vector<std::shared_ptr<Registration>>> m_handlers;
    std::vector<QByteArray> m_sendBuffer;
    std::map<qint64, PendingAck> m_acks;
    qint64 m_nextAckId{0};
    QTimer* m_namespaceTimer{nullptr};
    // One timer for every pending ack, due at the earliest deadline: an ack costs no timer of its own.
    QTimer* m_ackTimer{nullptr};
    // The owner of callbacks registered without one.
    std::shared_ptr<char> m_life{std::make_shared<char>()};
};

} // namespace net
