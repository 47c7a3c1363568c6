#pragma once

#include <QString>

#include <functional>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace net {

// Options of one Socket.IO connection; the defaults are the reference client's.
struct SocketIoOptions {
    QString path{QStringLiteral("/socket.io/")};
    bool reconnection{true};
    // Negative: unlimited.
    int reconnectionAttempts{-1};
    int reconnectionDelayMs{1000};
    int reconnectionDelayMaxMs{5000};
    double randomizationFactor{0.5};
    // Opening the connection (up to the server's handshake) fails after this long.
    int timeoutMs{20000};
    // The server's ping interval and ping timeout are each held within these bounds (logged when one is
    // not): announced as an hour, a dead server would go unnoticed for two.
    int minPingMs{1000};
    int maxPingMs{60000};
    // A namespace whose CONNECT the server has not confirmed after this long fails with connect_error and
    // drops its buffered emits; 0 waits for ever.
    int namespaceTimeoutMs{10000};
    // Emits kept while a namespace is not connected; past this many an emit is refused and logged.
    int maxBufferedEmits{100};
    // An ack not answered after this long reports nullopt, so a bet that the server never confirmed is
    // reported failed; emitWithAck may give its own timeout (0: wait until the socket disconnects).
    int ackTimeoutMs{10000};
    // Extra query parameters of the handshake, in order.
    std::vector<std::pair<QString, QString>> query;
    // Sent with every namespace CONNECT when not null.
    nlohmann::ordered_json auth;
    // Values in [0, 1) for the reconnection jitter; empty uses Qt's global generator.
    std::function<double()> random;
};

} // namespace net
