/*
 * Runs one namespace on the manager's connection: joining and leaving, buffering emits,
 * dispatching events and matching acks to callbacks. open() marks the socket active, and a CONNECT
 * goes out once the connection is open; the server's CONNECT reply marks it connected, runs the
 * connect handlers and then sends the buffer. A lost connection clears only the connected flag, so
 * the socket can join again, while leaving or being refused clears both. Signals, handlers and ack
 * callbacks are the caller's code and may close or delete the socket, which is why state is
 * updated before they run and a QPointer is tested after many of them.
 */
#include "SocketIoSocket.h"

#include "SocketIoManager.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace net {

Q_DECLARE_LOGGING_CATEGORY(lcSocketIo)

SocketIoSocket::SocketIoSocket(SocketIoManager* manager, const QString& nsp)
    : QObject(manager), m_manager(manager), m_nsp(nsp), m_namespaceTimer(new QTimer(this)),
      m_ackTimer(new QTimer(this)) {
    m_namespaceTimer->setSingleShot(true);
    connect(m_namespaceTimer, &QTimer::timeout, this, &SocketIoSocket::onNamespaceTimeout);
    m_ackTimer->setSingleShot(true);
    connect(m_ackTimer, &QTimer::timeout, this, &SocketIoSocket::expireAcks);
}

void SocketIoSocket::open() {
    if (m_connected)
        return;
    // Set before the manager is asked for anything, because onManagerOpen ignores an inactive
    // socket. During a reconnection the flag alone is enough.
    m_active = true;
    if (m_manager->state() == SocketIoManager::State::Open)
        onManagerOpen();
    else if (!m_manager->isReconnecting())
        m_manager->open();
}

void SocketIoSocket::close() {
    if (!m_active && !m_connected)
        return;
    // Remembered because becomeInactive clears the flag, and a socket that never connected sends
    // no DISCONNECT and reports no disconnect.
    const bool wasConnected = m_connected;
    if (wasConnected)
        m_manager->sendPacket({SocketIoPacket::Type::Disconnect, m_nsp, -1, nullptr});
    m_sendBuffer.clear();
    becomeInactive();
    QPointer<SocketIoSocket> self(this);
    if (wasConnected)
        disconnectedBy(QStringLiteral("io client disconnect"));
    // The manager is told last, after the disconnect handlers have run, since it may close the
    // whole connection when no namespace is active.
    if (self)
        m_manager->socketInactive();
}

void SocketIoSocket::on(const QString& event, Owner owner, Handler handler) {
    auto& registrations = m_handlers[event];
    // Owners come and go with scenes: forget the gone ones so rare events do not collect them.
    std::erase_if(registrations, [](const auto& r) { return r->owner.expired(); });
    // Handlers run in the order they were registered, and registering the same one twice makes it
    // run twice. One added while its event is being dispatched first runs at the next such event.
    registrations.push_back(
        std::make_shared<Registration>(Registration{std::move(owner), std::move(handler)}));
}

// A dispatch already under way works on its own copy of the list, so handlers removed here can
// still run for that event.
void SocketIoSocket::off(const QString& event) {
    m_handlers.erase(event);
}

bool SocketIoSocket::emitEvent(const QString& event, const nlohmann::ordered_json& arg) {
    return send(SocketIoPacket::encodeEvent(m_nsp, -1, event, std::span(&arg, 1)));
}

bool SocketIoSocket::emitArgs(const QString& event, const Args& args) {
    return send(SocketIoPacket::encodeEvent(m_nsp, -1, event, args));
}

bool SocketIoSocket::emitWithAck(const QString& event, const Args& args, Owner owner, AckCallback callback,
                                 std::optional<int> timeoutMs) {
    // The id is used up only once send has accepted the packet, so a refused emit leaves it for
    // the next one.
    const qint64 id = m_nextAckId;
    PendingAck pending{std::move(owner), std::move(callback)};
    if (!send(SocketIoPacket::encodeEvent(m_nsp, id, event, args))) {
        answer(pending, std::nullopt);
        return false;
    }
    ++m_nextAckId;
    // An explicit 0 overrides the default and leaves the deadline at Forever. The time counts from
    // this call, so it includes any wait in the send buffer.
    const int timeout = timeoutMs.value_or(m_manager->options().ackTimeoutMs);
    if (timeout > 0) {
        pending.deadline = QDeadlineTimer(timeout);
        armAckTimer(timeout);
    }
    m_acks.emplace(id, std::move(pending));
    return true;
}

bool SocketIoSocket::send(const QByteArray& packet) {
    if (m_connected) {
        m_manager->sendEncoded(packet);
        return true;
    }
    // With a cap of 100 the hundredth emit is still kept and the next one is refused. The buffer
    // also takes emits made before open() is called.
    if (qsizetype(m_sendBuffer.size()) >= m_manager->options().maxBufferedEmits) {
        qCWarning(lcSocketIo, "refused an emit on %s: %lld emits already wait for the connection",
                  qPrintable(m_nsp), qlonglong(m_sendBuffer.size()));
        return false;
    }
    m_sendBuffer.push_back(packet);
    return true;
}

void SocketIoSocket::onManagerOpen() {
    if (!m_active || m_connected)
        return;
    const nlohmann::ordered_json& auth = m_manager->options().auth;
    // Auth that is not an object is replaced by null, which encode leaves out, so the packet for
    // "/rummy" is then just 0/rummy, with its comma.
    m_manager->sendPacket({SocketIoPacket::Type::Connect, m_nsp, -1, auth.is_object() ? auth : nullptr});
    if (m_manager->options().namespaceTimeoutMs > 0)
        m_namespaceTimer->start(m_manager->options().namespaceTimeoutMs);
}

void SocketIoSocket::onManagerClose(const QString& reason) {
    // Stopped even when not connected, because an unanswered CONNECT is lost with its connection.
    // m_active and the send buffer are left alone, so onManagerOpen can join again and the waiting
    // emits survive.
    m_namespaceTimer->stop();
    if (!m_connected)
        return;
    m_connected = false;
    m_id.clear();
    failPendingAcks();
    disconnectedBy(reason);
}

// Reports a failed connection attempt to sockets still waiting to join. Unlike failConnect it
// leaves them active, so a later attempt can still succeed.
void SocketIoSocket::onManagerError(const QString& message) {
    if (!m_active || m_connected)
        return;
    const nlohmann::ordered_json error{{"message", message.toStdString()}};
    QPointer<SocketIoSocket> self(this);
    Q_EMIT connectError(error);
    if (self)
        dispatch(QStringLiteral("connect_error"), {error});
}

// Relies on the shapes decode has checked: an object for CONNECT, an array starting with a string
// for EVENT. Arguments are moved out of the packet, so the caller must not read its payload
// afterwards.
void SocketIoSocket::onPacket(SocketIoPacket& packet) {
    QPointer<SocketIoSocket> self(this);
    switch (packet.type) {
    case SocketIoPacket::Type::Connect: {
        const auto sid = packet.data.value("sid", nlohmann::ordered_json());
        if (!sid.is_string()) {
            qCWarning(lcSocketIo, "dropped a CONNECT for %s without a session id", qPrintable(m_nsp));
            return;
        }
        m_namespaceTimer->stop();
        m_id = QString::fromStdString(sid.get<std::string>());
        // A repeated CONNECT only refreshes the id; it neither announces the connection again nor
        // sends the buffer.
        const bool already = m_connected;
        m_connected = true;
        if (already)
            return;
        Q_EMIT connected();
        if (self)
            dispatch(QStringLiteral("connect"), {});
        // A connect handler may have closed or deleted the socket. Emits made by those handlers
        // have already gone out, ahead of the buffered ones.
        if (!self || !m_connected)
            return;
        std::vector<QByteArray> buffered = std::move(m_sendBuffer);
        m_sendBuffer.clear();
        for (const QByteArray& p : buffered)
            m_manager->sendEncoded(p);
        return;
    }
    case SocketIoPacket::Type::ConnectError:
        failConnect(packet.data);
        return;
    case SocketIoPacket::Type::Event: {
        if (!m_connected) {
            qCWarning(lcSocketIo, "dropped an event for %s before it connected", qPrintable(m_nsp));
            return;
        }
        const QString event = QString::fromStdString(packet.data[0].get_ref<const std::string&>());
        Args args;
        args.reserve(packet.data.size() - 1);
        // Element 0 is the event name: ["bet",10,"red"] dispatches "bet" with the arguments 10 and
        // "red".
        for (size_t i = 1; i < packet.data.size(); ++i)
            args.push_back(std::move(packet.data[i]));
        dispatch(event, args);
        return;
    }
    case SocketIoPacket::Type::Ack: {
        const auto found = m_acks.find(packet.id);
        if (found == m_acks.end()) {
            qCWarning(lcSocketIo, "dropped an ack with unknown id on %s", qPrintable(m_nsp));
            return;
        }
        // Taken out of the map before the callback runs, so each ack is answered once and the
        // callback is free to emit new ones. A second answer, or one arriving after the timeout,
        // finds no entry and is dropped above.
        PendingAck pending = std::move(found->second);
        m_acks.erase(found);
        Args args;
        args.reserve(packet.data.size());
        for (auto& arg : packet.data)
            args.push_back(std::move(arg));
        answer(pending, args);
        return;
    }
    case SocketIoPacket::Type::Disconnect: {
        if (!m_connected)
            return;
        becomeInactive();
        disconnectedBy(QStringLiteral("io server disconnect"));
        if (self)
            m_manager->socketInactive();
        return;
    }
    default:
        return;
    }
}

void SocketIoSocket::dispatch(const QString& event, const Args& args) {
    const auto found = m_handlers.find(event);
    if (found == m_handlers.end())
        return;
    std::erase_if(found->second, [](const auto& r) { return r->owner.expired(); });
    if (found->second.size() == 1) {
        // This copy keeps the handler alive if it calls off() on its own event. No member is
        // touched after the call, so the socket may be deleted in it.
        const std::shared_ptr<Registration> registration = found->second.front();
        registration->handler(args);
        return;
    }
    // Copied because a handler may add or remove registrations, which would invalidate iteration
    // over the live list.
    const std::vector<std::shared_ptr<Registration>> registrations = found->second;
    QPointer<SocketIoSocket> self(this);
    // A handler may end another one's owner.
    for (const auto& registration : registrations) {
        if (!registration->owner.expired())
            registration->handler(args);
        if (!self)
            return;
    }
}

void SocketIoSocket::becomeInactive() {
    m_active = false;
    m_connected = false;
    m_id.clear();
    m_namespaceTimer->stop();
    // Comes last because it runs ack callbacks: they already see the socket as disconnected, and
    // an emit they make goes to the buffer.
    failPendingAcks();
}

void SocketIoSocket::disconnectedBy(const QString& reason) {
    QPointer<SocketIoSocket> self(this);
    Q_EMIT disconnected(reason);
    if (self)
        dispatch(QStringLiteral("disconnect"), {nlohmann::ordered_json(reason.toStdString())});
}

// Starts the shared timer unless it is already due no later than `remainingMs` from now.
void SocketIoSocket::armAckTimer(qint64 remainingMs) {
    // With the timer due in 8000 ms, an ack of 3000 ms restarts it and one of 10000 ms leaves it
    // alone. It is not moved when an ack is answered early; expireAcks then finds nothing due and
    // arms it again.
    if (!m_ackTimer->isActive() || m_ackTimer->remainingTime() > remainingMs)
        m_ackTimer->start(int(std::max<qint64>(remainingMs, 0)));
}

void SocketIoSocket::expireAcks() {
    std::vector<PendingAck> expired;
    // Stays -1 when no remaining ack has a finite deadline. With 0, 2500 and 900 ms left, the
    // first expires and next becomes 900.
    qint64 next = -1;
    for (auto it = m_acks.begin(); it != m_acks.end();) {
        if (it->second.deadline.hasExpired()) {
            expired.push_back(std::move(it->second));
            it = m_acks.erase(it);
            continue;
        }
        if (!it->second.deadline.isForever()) {
            const qint64 left = it->second.deadline.remainingTime();
            next = next < 0 ? left : std::min(next, left);
        }
        ++it;
    }
    // Armed before the callbacks run, since one of them may delete the socket or add an ack that
    // armAckTimer compares with this due time.
    if (next >= 0)
        armAckTimer(next);
    QPointer<SocketIoSocket> self(this);
    for (PendingAck& ack : expired) {
        answer(ack, std::nullopt);
        if (!self)
            return;
    }
}

void SocketIoSocket::failPendingAcks() {
    m_ackTimer->stop();
    // Moved to a local so that acks added by a callback are not failed by this loop. The loop
    // touches no member, so it also survives the socket's deletion.
    std::map<qint64, PendingAck> pending = std::move(m_acks);
    m_acks.clear();
    for (auto& [id, ack] : pending)
        answer(ack, std::nullopt);
}

void SocketIoSocket::failConnect(const nlohmann::ordered_json& error) {
    // Taken before becomeInactive, whose ack callbacks may already delete the socket. A
    // connect_error handler that calls open() has made the socket active again by the time the
    // manager is told.
    QPointer<SocketIoSocket> self(this);
    becomeInactive();
    if (self)
        Q_EMIT connectError(error);
    if (self)
        dispatch(QStringLiteral("connect_error"), {error});
    if (self)
        m_manager->socketInactive();
}

void SocketIoSocket::onNamespaceTimeout() {
    if (!m_active || m_connected)
        return;
    const QString message = QStringLiteral("namespace %1 was not confirmed within %2 ms")
                                .arg(m_nsp)
                                .arg(m_manager->options().namespaceTimeoutMs);
    qCWarning(lcSocketIo, "%s; dropped %lld buffered emits", qPrintable(message),
              qlonglong(m_sendBuffer.size()));
    // Only the timeout and close() drop waiting emits; after a refusal by the server they stay for
    // a later open().
    m_sendBuffer.clear();
    failConnect(nlohmann::ordered_json{{"message", message.toStdString()}});
}

// Callers pass an ack that is no longer in m_acks, so the callback may change that map. An empty
// owner counts as expired, and an empty callback is skipped.
void SocketIoSocket::answer(PendingAck& ack, const std::optional<Args>& args) {
    if (ack.callback && !ack.owner.expired())
        ack.callback(args);
}

} // namespace net
