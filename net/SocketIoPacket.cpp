#include "SocketIoPacket.h"

namespace {

constexpr int MaxDepth = 64;

// nlohmann's parser copes with any depth, but whoever dumps or walks the value later may not.
bool nests_too_deep(const QByteArray& text, qsizetype from) {
    int depth = 0;
    bool inString = false;
    for (qsizetype i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > MaxDepth)
                return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

} // namespace

QByteArray SocketIoPacket::encode() const {
    QByteArray out = QByteArray::number(int(type));
    if (nsp != QLatin1String("/"))
        out += nsp.toUtf8() + ',';
    if (id >= 0)
        out += QByteArray::number(id);
    if (!data.is_null())
        out += QByteArray::fromStdString(
            data.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
    return out;
}

std::optional<SocketIoPacket> SocketIoPacket::decode(const QByteArray& text, QString* why) {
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
    if (i < text.size() && text[i] == '/') {
        const qsizetype comma = text.indexOf(',', i);
        const qsizetype end = comma < 0 ? text.size() : comma;
        p.nsp = QString::fromUtf8(text.mid(i, end - i));
        i = comma < 0 ? end : end + 1;
    }
    const qsizetype idStart = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        ++i;
    if (i > idStart) {
        if (i - idStart > 15)
            return fail("ack id out of range");
        p.id = text.mid(idStart, i - idStart).toLongLong();
    }
    if (i < text.size()) {
        if (nests_too_deep(text, i))
            return fail("payload nests too deep");
        p.data = nlohmann::ordered_json::parse(text.constData() + i, text.constData() + text.size(), nullptr,
                                               false);
        if (p.data.is_discarded())
            return fail("payload is not JSON");
    }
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
