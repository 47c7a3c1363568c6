#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

namespace net {

using HttpHeaders = std::vector<std::pair<QByteArray, QByteArray>>;

struct HttpRequest {
    // Full address ("http://host:port/path?query"). Everything after the authority goes on the request line
    // exactly as written, so "//api/x" stays "//api/x"; only spaces, control and non-ASCII bytes are
    // percent-encoded.
    QString url;
    // Sent in this order after Host; names and values may not hold CR or LF.
    HttpHeaders headers;
    // Parse the body as JSON; a body that is not JSON fails the call with a bad-body error.
    bool expectJson{false};
    // Fails the call when no byte arrives for this long; 0 leaves it to the client's deadlines.
    int idleTimeoutMs{0};
    // Body bytes received so far and the announced total (-1 when not announced).
    std::function<void(qint64 received, qint64 total)> onProgress;
};

// The address without its query or fragment, for log lines: queries can carry tokens.
inline QString loggableUrl(const QString& url) {
    qsizetype end = url.indexOf(QLatin1Char('?'));
    if (const qsizetype fragment = url.indexOf(QLatin1Char('#'));
        fragment >= 0 && (end < 0 || fragment < end))
        end = fragment;
    return end < 0 ? url : url.left(end);
}

} // namespace net
