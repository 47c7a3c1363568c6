/*
 * Turns Socket.IO packets into their wire text and back: one type digit, a namespace ended by a
 * comma unless it is the root, an optional decimal ack id, then optional JSON. The encoders append
 * these parts in that order, and decode walks one cursor over them in the same order. It then
 * checks the payload's shape against the type, so code that receives a packet can index into it
 * without checking again. No state is kept between calls.
 */
#include "SocketIoPacket.h"

#include "JsonReader.h"

namespace net {

QByteArray SocketIoPacket::encode() const {
    // An ack with id 7 on "/rummy" carrying ["ok"] comes out as 3/rummy,7["ok"]. The comma is what
    // keeps the id's digits from being read as part of the namespace.
    QByteArray out = QByteArray::number(int(type));
    if (nsp != QLatin1String("/"))
        out += nsp.toUtf8() + ',';
    if (id >= 0)
        out += QByteArray::number(id);
    // The replace handler turns invalid UTF-8 into the replacement character; the default handler
    // would throw from dump.
    if (!data.is_null())
        out += QByteArray::fromStdString(
            data.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
    return out;
}

QByteArray SocketIoPacket::encodeEvent(const QString& nsp, qint64 id, const QString& event,
                                       std::span<const nlohmann::ordered_json> args) {
    // The literal 2 is Type::Event. Event "bet" with the argument 10 and id 4 in the root
    // namespace gives 24["bet",10]; the type is a single digit, so the id needs no separator.
    std::string out = "2";
    if (nsp != QLatin1String("/"))
        out += nsp.toStdString() + ',';
    if (id >= 0)
        out += std::to_string(id);
    out += '[';
    out += nlohmann::ordered_json(event.toStdString())
               .dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    for (const auto& arg : args) {
        out += ',';
        out += arg.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }
    out += ']';
    return QByteArray::fromStdString(out);
}

namespace {

constexpr int MaxDepth = 64;

} // namespace

std::optional<SocketIoPacket> SocketIoPacket::decode(QByteArrayView text, QString* why) {
    auto fail = [why](const char* reason) -> std::optional<SocketIoPacket> {
        if (why)
            *why = QString::fromLatin1(reason);
        return std::nullopt;
    };
    if (text.isEmpty() || text[0] < '0' || text[0] > '6')
        return fail("unknown packet type");
    SocketIoPacket p;
    p.type = Type(text[0] - '0');
    if (p.type == Type::BinaryEvent || p.type == Type::BinaryAck)
        return fail("binary packets are not supported");
    qsizetype i = 1;
    // The comma's position is found relative to i, then made absolute: in 2/rummy,5["x"] found is
    // 6, comma is 7 and reading goes on at 8. Without a comma the namespace takes the rest of the
    // text, as in 1/rummy.
    if (i < text.size() && text[i] == '/') {
        const qsizetype found = text.sliced(i).indexOf(',');
        const qsizetype comma = found < 0 ? -1 : i + found;
        const qsizetype end = comma < 0 ? text.size() : comma;
        p.nsp = QString::fromUtf8(text.sliced(i, end - i));
        i = comma < 0 ? end : end + 1;
    }
    const qsizetype idStart = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        ++i;
    if (i > idStart) {
        // Fifteen digits always fit in a qint64, so the conversion below cannot overflow.
        if (i - idStart > 15)
            return fail("ack id out of range");
        p.id = text.sliced(idStart, i - idStart).toLongLong();
    }
    if (i < text.size()) {
        std::string error;
        std::optional<nlohmann::ordered_json> data =
            JsonReader::parse(text.constData() + i, std::size_t(text.size() - i), MaxDepth, &error);
        if (!data) {
            if (why)
                *why = QStringLiteral("payload is not JSON: ") + QString::fromStdString(error);
            return std::nullopt;
        }
        p.data = std::move(*data);
    }
    // With no payload text the data is still null, which only DISCONNECT accepts. An ACK without
    // digits still has the id -1 and is refused here.
    switch (p.type) {
    case Type::Connect:
        if (!p.data.is_object())
            return fail("CONNECT without an object");
        break;
    case Type::Disconnect:
        if (!p.data.is_null())
            return fail("DISCONNECT with a payload");
        break;
    case Type::ConnectError:
        if (!p.data.is_object() && !p.data.is_string())
            return fail("CONNECT_ERROR without an object or text");
        break;
    case Type::Event:
        if (!p.data.is_array() || p.data.empty() || !p.data[0].is_string())
            return fail("EVENT without a name");
        break;
    case Type::Ack:
        if (!p.data.is_array() || p.id < 0)
            return fail("ACK without id or arguments");
        break;
    default:
        break;
    }
    return p;
}

} // namespace net
