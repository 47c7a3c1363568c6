/*
 * Sends form fields to the server as JSON or multipart and turns the outcome into one of two
 * callbacks. A successful result passes its raw body to onBody; a failure is logged and reaches
 * onError as a plain message. GetWallet builds on the typed Post call and wraps its callbacks in a
 * task, storing the balance in the preferences on the way.
 */
#include "core/APIManager.h"

#include "core/Configuration.h"
#include "core/Log.h"
#include "core/SharedHttpClient.h"
#include "engine/PreferenceStore.h"
#include "net/HttpClient.h"
#include "records/CoreRecords.h"

void APIManager::awake() {
    claimInstance();
}

QString APIManager::apiToken() {
    return Configuration::TokenLoginHeader();
}

void APIManager::send(BodyKind kind, const QString& url, const FormFields& formData, const QString& token,
                      const QString& replyType, BodyHandler onBody, ErrorHandler onError) {
    qCInfo(lcCore).noquote() << "url " + url;
    HttpRequest request;
    request.url = url;
    request.headers = {{"Token", token.toUtf8()}};
    // Owns the callbacks and a copy of the reply type, because it may run after send has returned
    // and its reference parameters are gone.
    auto done = [replyType, onBody = std::move(onBody),
                 onError = std::move(onError)](const HttpResult& result) {
        if (result.ok()) {
            // Replies can carry the session token: only the reply type is logged.
            qCInfo(lcCore).noquote() << "Res_CheckResponse: " + replyType;
            onBody(result.response.body);
            return;
        }
        const HttpError& error = *result.error;
        // Here the server did answer, but with a refusing status, so the caller's message begins
        // with the code, as in "HTTP 404". Other failures pass on the error's own text.
        if (error.kind == HttpError::Kind::Status) {
            qCWarning(lcCore).noquote()
                << QStringLiteral("Server sent an error: %1-%2").arg(error.status).arg(error.message);
            // The body of a refusal can hold tokens and personal data: its length only.
            qCWarning(lcCore).noquote()
                << QStringLiteral("Server sent an error: body of %1 bytes").arg(error.body.size());
            onError(QStringLiteral("HTTP %1 %2").arg(error.status).arg(error.message));
        } else {
            qCWarning(lcCore).noquote() << "Request finished with error! Error: " + error.message;
            onError(error.message);
        }
    };
    HttpClient& client = SharedHttpClient::get();
    if (kind == BodyKind::Json) {
        // Only JSON sets its content type here; a multipart type must name the boundary used in
        // the body.
        request.headers.emplace_back("Content-Type", "application/json");
        client.postJson(request, HttpForm::jsonObject(formData), std::move(done));
    } else {
        client.postMultipart(request, formData, std::move(done));
    }
}

Task<void> APIManager::GetWallet() {
    qCInfo(lcCore).noquote() << "RES_Check + API-Call + profile";
    // Both callbacks hold a copy of the source, so it outlives this call and can complete the
    // returned task later.
    TaskSource<void> source;
    const FormFields fields{{"id", Configuration::GetId()}, {"token", Configuration::GetToken()}};
    Post<Wallet>(Configuration::AdminUrl("/api/User/wallet"), fields)
        .then(
            [source](const Wallet& reply) {
                // A reply with another code leaves the stored balance unchanged but still
                // completes the task normally. Awaiting it therefore doesn't prove that the wallet
                // was refreshed; only a failed request gives an error.
                if (reply.code == 200) {
                    PreferenceStore::setString(QStringLiteral("wallet"), reply.wallet);
                    PreferenceStore::save();
                }
                source.setResult();
            },
            [source](const QString& message) { source.setError(message); });
    return source.task();
}
