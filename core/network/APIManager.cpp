/*
 * Sends the app's REST POSTs and turns each outcome into one of two callbacks. The typed templates
 * in the header all end in send(), which builds the request, picks the body encoding and passes it
 * to the shared HTTP client. The result arrives later in a lambda that owns both callbacks and
 * runs one of them, which settles the caller's task. The wallet refresh takes the same path and
 * then writes to the preference store.
 */
#include "core/network/APIManager.h"

#include "core/Log.h"
#include "core/config/Configuration.h"
#include "core/network/SharedHttpClient.h"
#include "core/ui/CommonUtil.h"
#include "engine/platform/PreferenceStore.h"
#include "net/HttpClient.h"
#include "records/CoreRecords.h"

namespace core {

void APIManager::awake() {
    claimInstance();
}

QString APIManager::apiToken() {
    return Configuration::tokenLoginHeader();
}

void APIManager::send(BodyKind kind, const QString& url, const net::FormFields& formData,
                      const QString& token, const QString& replyType, BodyHandler onBody,
                      ErrorHandler onError) {
    qCInfo(lcCore).noquote() << "url " + url;
    net::HttpRequest request;
    request.url = url;
    request.headers = {{"Token", token.toUtf8()}};
    // Both callbacks and the reply type are captured by value because send() returns before the
    // result arrives.
    auto done = [replyType, onBody = std::move(onBody),
                 onError = std::move(onError)](const net::HttpResult& result) {
        if (result.ok()) {
            // Replies can carry the session token: only the reply type is logged.
            qCInfo(lcCore).noquote() << "Res_CheckResponse: " + replyType;
            onBody(result.response.body);
            return;
        }
        const net::HttpError& error = *result.error;
        if (error.kind == net::HttpError::Kind::Status) {
            qCWarning(lcCore).noquote()
                << QStringLiteral("Server sent an error: %1-%2").arg(error.status).arg(error.message);
            // The body of a refusal can hold tokens and personal data: its length only.
            qCWarning(lcCore).noquote()
                << QStringLiteral("Server sent an error: body of %1 bytes").arg(error.body.size());
            // The task's error text carries only the status and its message: status 500 with
            // "Internal Server Error" gives "HTTP 500 Internal Server Error".
            onError(QStringLiteral("HTTP %1 %2").arg(error.status).arg(error.message));
        } else {
            qCWarning(lcCore).noquote() << "Request finished with error! Error: " + error.message;
            onError(error.message);
        }
    };
    net::HttpClient& client = SharedHttpClient::get();
    if (kind == BodyKind::Json) {
        // Only the JSON branch sets the content type here. A multipart type must name the boundary
        // used in the body, so it cannot be a fixed string.
        request.headers.emplace_back("Content-Type", "application/json");
        client.postJson(request, net::HttpForm::jsonObject(formData), std::move(done));
    } else {
        client.postMultipart(request, formData, std::move(done));
    }
}

engine::Task<void> APIManager::getWallet() {
    qCInfo(lcCore).noquote() << "RES_Check + API-Call + profile";
    engine::TaskSource<void> source;
    const net::FormFields fields{{"id", Configuration::getId()}, {"token", Configuration::getToken()}};
    post<records::Wallet>(Configuration::adminUrl("/api/User/wallet"), fields)
        .then(
            [source](const records::Wallet& reply) {
                if (reply.code == 200) {
                    CommonUtil::storeAmount(QStringLiteral("wallet"), reply.wallet);
                    engine::PreferenceStore::save();
                }
                // A reply with another code also completes the task, with the stored amount left
                // as it was. Awaiting code cannot tell the two cases apart.
                source.setResult();
            },
            [source](const QString& message) { source.setError(message); });
    return source.task();
}

} // namespace core
