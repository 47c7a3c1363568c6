#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <span>

#include <nlohmann/json.hpp>

namespace net {

// One Socket.IO v5 packet as carried in an Engine.IO message: type, namespace, optional ack id and JSON
// payload. Binary packets are recognised only to be refused.
struct SocketIoPacket {
    enum class Type {
        Connect = 0,
        Disconnect = 1,
        Event = 2,
        Ack = 3,
        ConnectError = 4,
        BinaryEvent = 5,
        BinaryAck = 6
    };

    Type type{Type::Event};
    QString nsp{QStringLiteral("/")};
    // Negative: none.
    qint64 id{-1};
    // Null when the packet carries none.
    nlohmann::ordered_json data;

    QByteArray encode() const;
    // The EVENT packet for `event` with `args`, written without building the payload array first.
    static QByteArray encodeEvent(const QString& nsp, qint64 id, const QString& event,
                                  std::span<const nlohmann::ordered_json> args);
    // Nullopt, with the reason in `why`, for anything malformed: unknown type, bad namespace or id, JSON
    // that does not parse or nests too deep, a payload of the wrong shape for the type.
    static std::optional<SocketIoPacket> decode(QByteArrayView text, QString* why);
};

} // namespace net
