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
    // Fails the call when no byte arrives for this long; 0 waits as long as the connection lives.
    int idleTimeoutMs{0};
    // Body bytes received so far and the announced total (-1 when not announced).
    std::function<void(qint64 received, qint64 total)> onProgress;
};

} // namespace net
