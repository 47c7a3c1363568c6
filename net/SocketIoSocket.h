#pragma once

#include "SocketIoPacket.h"

#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

class QTimer;
class SocketIoManager;

// One namespace on a SocketIoManager's connection. Handlers and signals run on the manager's thread.
// Besides server events, handlers registered for "connect", "disconnect" (argument: reason text) and
// "connect_error" (argument: the server's error object or text) run at those moments.
//
// Emits made while not connected are kept and sent, in order, once the namespace connects.
class SocketIoSocket : public QObject {
    Q_OBJECT

public:
    using Args = std::vector<nlohmann::ordered_json>;
    using Handler = std::function<void(const Args& args)>;
    // The server's ack arguments, or nullopt when the socket disconnected (or the timeout ran out) first.
    using AckCallback = std::function<void(const std::optional<Args>& args)>;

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

    void on(const QString& event, Handler handler);
    void off(const QString& event);

    void emitEvent(const QString& event, const nlohmann::ordered_json& arg);
    void emitArgs(const QString& event, const Args& args);
    // `timeoutMs` 0 waits until the socket disconnects.
    void emitWithAck(const QString& event, const Args& args, AckCallback callback, int timeoutMs = 0);

signals:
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
    void send(const QByteArray& packet);
    void dispatch(const QString& event, const Args& args);
    void becomeInactive();
    void disconnectedBy(const QString& reason);
    void failPendingAcks();

    struct PendingAck {
        AckCallback callback;
        QTimer* timer{nullptr};
    };

    SocketIoManager* m_manager{nullptr};
    QString m_nsp;
    QString m_id;
    bool m_active{false};
    bool m_connected{false};
    // Shared so a dispatch can hold on to its handlers while one of them changes the list.
    std::map<QString, std::vector<std::shared_ptr<Handler>>> m_handlers;
    std::vector<QByteArray> m_sendBuffer;
    std::map<qint64, PendingAck> m_acks;
    qint64 m_nextAckId{0};
};
