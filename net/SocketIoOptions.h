#pragma once

#include <QString>

#include <functional>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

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
    // Extra query parameters of the handshake, in order.
    std::vector<std::pair<QString, QString>> query;
    // Sent with every namespace CONNECT when not null.
    nlohmann::ordered_json auth;
    // Values in [0, 1) for the reconnection jitter; empty uses Qt's global generator.
    std::function<double()> random;
};
