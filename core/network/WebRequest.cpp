/*
 * Sends a GET or a URL-encoded POST with the API token and reports either the body or a bare
 * failure. The failure handler gets no reason: that goes only to the log, prefixed with the
 * caller's label.
 */
#include "core/network/WebRequest.h"

#include "core/Log.h"
#include "core/config/Configuration.h"
#include "core/network/SharedHttpClient.h"
#include "net/HttpClient.h"

namespace core {

void WebRequest::send(const QString& url, const net::FormFields* fields, const QString& what,
                      BodyHandler onBody, FailureHandler onFailure) {
    net::HttpRequest request;
    request.url = url;
    request.headers = {{"Token", Configuration::tokenLoginHeader().toUtf8()}};
    auto done = [what, onBody = std::move(onBody),
                 onFailure = std::move(onFailure)](const net::HttpResult& result) {
        const int status = result.response.status;
        // ok() alone is not enough, since it can also hold for a status outside 200-299, such as
        // 304, which carries no body to hand over.
        if (result.ok() && status >= 200 && status <= 299) {
            onBody(result.response.body);
            return;
        }
        if (result.ok())
            logFailure(what, QStringLiteral("HTTP %1").arg(status));
        else if (result.error->kind == net::HttpError::Kind::Status)
            logFailure(what, QStringLiteral("HTTP %1 %2, body of %3 bytes")
                                 .arg(result.error->status)
                                 .arg(result.error->message)
                                 .arg(result.error->body.size()));
        else
            logFailure(what, result.error->message);
        onFailure();
    };
    // A null pointer selects GET. A pointer to an empty list still sends a POST.
    if (fields)
        SharedHttpClient::get().postUrlEncoded(request, *fields, std::move(done));
    else
        SharedHttpClient::get().get(request, std::move(done));
}

void WebRequest::logFailure(const QString& what, const QString& reason) {
    qCWarning(lcCore).noquote() << what + ": " + reason;
}

} // namespace core
