#pragma once

#include "PeerProcess.h"
#include "core/network/SocketConnection.h"
#include "support/GameTime.h"

#include <memory>

namespace support {

// Pushes a marker event on the namespace and pumps events until the client has it. The peer writes its
// pushes to a connection in order, so every push before the marker has reached its handler by then, whatever
// the handler made of it: a test can check that a push changed nothing without waiting a fixed time.
// Header-only, for tests that link core and the peer's fixture.
inline bool pushesHandled(PeerProcess& peer, core::SocketConnection& connection, const QString& nsp) {
    static int markers = 0;
    const QString marker = QStringLiteral("test-marker-%1").arg(++markers);
    const auto arrived = std::make_shared<bool>(false);
    connection.on(nsp, marker, nullptr, [arrived](const core::SocketConnection::Args&) { *arrived = true; });
    return peer.emitEvent(nsp, marker, PeerProcess::Json::array()) > 0 &&
           GameTime::pumpUntil([arrived] { return *arrived; });
}

} // namespace support
