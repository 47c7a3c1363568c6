// Socket.IO packet decoding: any text either decodes to a packet of the right shape or is refused.
#include "net/SocketIoPacket.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QString why;
    const auto packet = net::SocketIoPacket::decode(QByteArrayView(data, qsizetype(size)), &why);
    if (!packet && why.isEmpty())
        std::abort();
    if (packet)
        (void)packet->encode();
    return 0;
}
