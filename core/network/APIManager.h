#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Singleton.h"
#include "engine/scene/Task.h"
#include "net/HttpForm.h"
#include "records/RecordJson.h"

#include <QMetaType>
#include <QString>

#include <functional>

namespace core {

// The shared REST client: every call is a POST carrying the "Token" header and answers with one JSON object
// parsed into the caller's reply record T. A call returns a pending task at once; awaiting it in a routine
// yields the record on the main thread. The task fails (and the awaiting routine ends at its co_await) on a
// status outside 200-299 and 304, a transport failure, or a body that is not a JSON object. A refused call
// (success status, code other than 200) is the caller's to handle.
//
// One process-wide instance, kept across scene loads; a second one destroys its own object. The calls
// themselves need no instance and keep no state: replies of calls still in flight arrive after any scene
// change.
class APIManager : public engine::Cloneable<APIManager>, public engine::Singleton<APIManager> {
public:
    // The fields as a multipart form, in order, each a text/plain UTF-8 part.
    template <class T> static engine::Task<T> post(const QString& url, const net::FormFields& formData);
    // The fields as one JSON object of strings, members in order, with "Content-Type" "application/json".
    template <class T> static engine::Task<T> postRaw(const QString& url, const net::FormFields& formData);
    // As Post, with the caller's value in the "Token" header instead of the API token.
    template <class T>
    static engine::Task<T> postWithCustomToken(const QString& url, const net::FormFields& formData,
                                               const QString& token);

    // Posts the stored id and session token to the wallet refresh and, on code 200, stores "wallet" and
    // saves the store. Fails as the calls above do.
    static engine::Task<void> getWallet();

protected:
    void awake() override;

private:
    enum class BodyKind { Multipart, Json };
    using BodyHandler = std::function<void(const QByteArray& body)>;
    using ErrorHandler = std::function<void(const QString& message)>;

    template <class T>
    static engine::Task<T> request(BodyKind kind, const QString& url, const net::FormFields& formData,
                                   const QString& token);
    // Sends, logs the outcome, and hands over the body of a success or the failure's message.
    static void send(BodyKind kind, const QString& url, const net::FormFields& formData, const QString& token,
                     const QString& replyType, BodyHandler onBody, ErrorHandler onError);
    static QString apiToken();
};

template <class T> engine::Task<T> APIManager::post(const QString& url, const net::FormFields& formData) {
    return request<T>(BodyKind::Multipart, url, formData, apiToken());
}

template <class T> engine::Task<T> APIManager::postRaw(const QString& url, const net::FormFields& formData) {
    return request<T>(BodyKind::Json, url, formData, apiToken());
}

template <class T>
engine::Task<T> APIManager::postWithCustomToken(const QString& url, const net::FormFields& formData,
                                                const QString& token) {
    return request<T>(BodyKind::Multipart, url, formData, token);
}

template <class T>
engine::Task<T> APIManager::request(BodyKind kind, const QString& url, const net::FormFields& formData,
                                    const QString& token) {
    engine::TaskSource<T> source;
    const QString replyType = QString::fromLatin1(QMetaType::fromType<T>().name());
    send(
        kind, url, formData, token, replyType,
        [source, replyType](const QByteArray& body) {
            if (std::optional<T> reply = records::parse<T>(body.toStdString()))
                source.setResult(std::move(*reply));
            else
                source.setError(QStringLiteral("the reply is not a JSON object for ") + replyType);
        },
        [source](const QString& message) { source.setError(message); });
    return source.task();
}

} // namespace core
