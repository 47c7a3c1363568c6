/*
 * Posts a url-encoded form with the login token as a header and answers through one of two
 * handlers. The token is read at each send, so a changed one applies from the next request.
 * Callers must pass both handlers, since the result calls one of them unchecked.
 */
#include "core/WebRequest.h"

#include "core/Configuration.h"
#include "core/Log.h"
#include "core/SharedHttpClient.h"
#include "net/HttpClient.h"

void WebRequest::send(const QString& url, const FormFields& fields, const QString& what, BodyHandler onBody,
                      FailureHandler onFailure) {
    HttpRequest request;
    request.url = url;
    request.headers = {{"Token", Configuration::TokenLoginHeader().toUtf8()}};
    SharedHttpClient::get().postUrlEncoded(
        request, fields,
        [what, onBody = std::move(onBody), onFailure = std::move(onFailure)](const HttpResult& result) {
            const int status = result.response.status;
            if (result.ok() && status >= 200 && status <= 299) {
                onBody(result.response.body);
                return;
            }
            // A completed exchange can still fail by its status: 204 reaches onBody, while 304 is
            // logged as "HTTP 304" and reaches onFailure.
            if (result.ok())
                logFailure(what, QStringLiteral("HTTP %1").arg(status));
            else if (result.error->kind == HttpError::Kind::Status)
                logFailure(what, QStringLiteral("HTTP %1 %2, body of %3 bytes")
                                     .arg(result.error->status)
                                     .arg(result.error->message)
                                     .arg(result.error->body.size()));
            else
                logFailure(what, result.error->message);
            onFailure();
        });
}

void WebRequest::logFailure(const QString& what, const QString& reason) {
    qCWarning(lcCore).noquote() << what + ": " + reason;
}
