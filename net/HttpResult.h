#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

#include <nlohmann/json.hpp>

namespace net {

// Why a call failed. A status error keeps the server's body for the caller; it is never logged, since
// replies can carry tokens.
struct HttpError {
    enum class Kind {
        Status,    // the server answered with a status outside 200-299 and 304
        Transport, // no connection, refused, reset, timed out, malformed response, bad address
        BadBody,   // the caller asked for JSON and the body is not JSON
    };

    Kind kind{Kind::Transport};
    int status{0};
    QByteArray body;
    QString message;
};

struct HttpResponse {
    int status{0};
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    // The parsed body, when the request asked for JSON.
    nlohmann::ordered_json json;

    // First value of a header, matched without regard to case; empty when absent.
    QByteArray header(QByteArrayView name) const {
        for (const auto& h : headers)
            if (h.first.compare(name, Qt::CaseInsensitive) == 0)
                return h.second;
        return {};
    }
};

struct HttpResult {
    HttpResponse response;
    std::optional<HttpError> error;

    bool ok() const { return !error.has_value(); }
};

} // namespace net
