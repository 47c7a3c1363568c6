#include "SocketIoSocket.h"

#include "SocketIoManager.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>

Q_DECLARE_LOGGING_CATEGORY(lcSocketIo)

SocketIoSocket::SocketIoSocket(SocketIoManager* manager, const QString& nsp)
    : QObject(manager), m_manager(manager), m_nsp(nsp) {}

void SocketIoSocket::open() {
    if (m_connected)
        return;
    m_active = true;
    if (m_manager->state() == SocketIoManager::State::Open)
        onManagerOpen();
    else if (!m_manager->isReconnecting())
        m_manager->open();
}

void SocketIoSocket::close() {
    if (!m_active && !m_connected)
        return;
    const bool wasConnected = m_connected;
    if (wasConnected)
        m_manager->sendPacket({SocketIoPacket::Type::Disconnect, m_nsp, -1, nullptr});
    m_sendBuffer.clear();
    becomeInactive();
    QPointer<SocketIoSocket> self(this);
    if (wasConnected)
        disconnectedBy(QStringLiteral("io client disconnect"));
    if (self)
        m_manager->socketInactive();
}

void SocketIoSocket::on(const QString& event, Handler handler) {
    m_handlers[event].push_back(std::make_shared<Handler>(std::move(handler)));
}

void SocketIoSocket::off(const QString& event) {
    m_handlers.erase(event);
}

void SocketIoSocket::emitEvent(const QString& event, const nlohmann::ordered_json& arg) {
    send(SocketIoPacket::encodeEvent(m_nsp, -1, event, std::span(&arg, 1)));
}

void SocketIoSocket::emitArgs(const QString& event, const Args& args) {
    send(SocketIoPacket::encodeEvent(m_nsp, -1, event, args));
}

void SocketIoSocket::emitWithAck(const QString& event, const Args& args, AckCallback callback,
                                 int timeoutMs) {
    const qint64 id = m_nextAckId++;
    PendingAck pending{std::move(callback), nullptr};
    if (timeoutMs > 0) {
        pending.timer = new QTimer(this);
        pending.timer->setSingleShot(true);
        connect(pending.timer, &QTimer::timeout, this, [this, id] {
            const auto found = m_acks.find(id);
            if (found == m_acks.end())
                return;
            PendingAck expired = std::move(found->second);
            m_acks.erase(found);
            expired.timer->deleteLater();
            if (expired.callback)
                expired.callback(std::nullopt);
        });
        pending.timer->start(timeoutMs);
    }
    m_acks.emplace(id, std::move(pending));
    send(SocketIoPacket::encodeEvent(m_nsp, id, event, args));
}

void SocketIoSocket::send(const QByteArray& packet) {
    if (m_connected)
        m_manager->sendEncoded(packet);
    else
        m_sendBuffer.push_back(packet);
}

void SocketIoSocket::onManagerOpen() {
    if (!m_active || m_connected)
        return;
    const nlohmann::ordered_json& auth = m_manager->options().auth;
    m_manager->sendPacket({SocketIoPacket::Type::Connect, m_nsp, -1, auth.is_object() ? auth : nullptr});
}

void SocketIoSocket::onManagerClose(const QString& reason) {
    if (!m_connected)
        return;
    m_connected = false;
    m_id.clear();
    failPendingAcks();
    disconnectedBy(reason);
}

void SocketIoSocket::onManagerError(const QString& message) {
    if (!m_active || m_connected)
        return;
    const nlohmann::ordered_json error{{"message", message.toStdString()}};
    QPointer<SocketIoSocket> self(this);
    emit connectError(error);
    if (self)
        dispatch(QStringLiteral("connect_error"), {error});
}

void SocketIoSocket::onPacket(SocketIoPacket& packet) {
    QPointer<SocketIoSocket> self(this);
    switch (packet.type) {
    case SocketIoPacket::Type::Connect: {
        const auto sid = packet.data.value("sid", nlohmann::ordered_json());
        if (!sid.is_string()) {
            qCWarning(lcSocketIo, "dropped a CONNECT for %s without a session id", qPrintable(m_nsp));
            return;
        }
        m_id = QString::fromStdString(sid.get<std::string>());
        const bool already = m_connected;
        m_connected = true;
        if (already)
            return;
        emit connected();
        if (self)
            dispatch(QStringLiteral("connect"), {});
        if (!self || !m_connected)
            return;
        std::vector<QByteArray> buffered = std::move(m_sendBuffer);
        m_sendBuffer.clear();
        for (const QByteArray& p : buffered)
            m_manager->sendEncoded(p);
        return;
    }
    case SocketIoPacket::Type::ConnectError:
        becomeInactive();
        emit connectError(packet.data);
        if (self)
            dispatch(QStringLiteral("connect_error"), {packet.data});
        if (self)
            m_manager->socketInactive();
        return;
    case SocketIoPacket::Type::Event: {
        if (!m_connected) {
            qCWarning(lcSocketIo, "dropped an event for %s before it connected", qPrintable(m_nsp));
            return;
        }
        const QString event = QString::fromStdString(packet.data[0].get_ref<const std::string&>());
        Args args;
        args.reserve(packet.data.size() - 1);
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
        PendingAck pending = std::move(found->second);
        m_acks.erase(found);
        if (pending.timer)
            pending.timer->deleteLater();
        if (pending.callback) {
            Args args;
            args.reserve(packet.data.size());
            for (auto& arg : packet.data)
                args.push_back(std::move(arg));
            pending.callback(args);
        }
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
    if (found->second.size() == 1) {
        const std::shared_ptr<Handler> handler = found->second.front();
        (*handler)(args);
        return;
    }
    const std::vector<std::shared_ptr<Handler>> handlers = found->second;
    QPointer<SocketIoSocket> self(this);
    for (const auto& handler : handlers) {
        (*handler)(args);
        if (!self)
            return;
    }
}

void SocketIoSocket::becomeInactive() {
    m_active = false;
    m_connected = false;
    m_id.clear();
    failPendingAcks();
}

void SocketIoSocket::disconnectedBy(const QString& reason) {
    QPointer<SocketIoSocket> self(this);
    emit disconnected(reason);
    if (self)
        dispatch(QStringLiteral("disconnect"), {nlohmann::ordered_json(reason.toStdString())});
}

void SocketIoSocket::failPendingAcks() {
    std::map<qint64, PendingAck> pending = std::move(m_acks);
    m_acks.clear();
    for (auto& [id, ack] : pending) {
        if (ack.timer)
            ack.timer->deleteLater();
        if (ack.callback)
            ack.callback(std::nullopt);
    }
}
