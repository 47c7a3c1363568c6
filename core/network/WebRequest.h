#pragma once

#include "engine/scene/Task.h"
#include "net/HttpForm.h"
#include "records/RecordJson.h"

#include <QString>

#include <functional>
#include <optional>

namespace core {

// The screens' own calls with the "Token" header: a URL-encoded form post (fields in order), or a GET of an
// address that carries what it asks for. Awaiting the task yields the reply parsed into the screen's record
// T, or nothing when the call failed (no connection, a status outside 200-299, or a body that is not a JSON
// object); the failure is logged under the screen's own wording, as "<what>: <reason>", never with the body,
// and the screen leaves its state as it was. The task itself never fails, so the awaiting routine goes on
// either way.
class WebRequest {
public:
    template <class T>
    static engine::Task<std::optional<T>> postForm(const QString& url, const net::FormFields& fields,
                                                   const QString& what);
    template <class T> static engine::Task<std::optional<T>> get(const QString& url, const QString& what);

private:
    using BodyHandler = std::function<void(const QByteArray& body)>;
    using FailureHandler = std::function<void()>;
    // A GET when fields is null.
    template <class T>
    static engine::Task<std::optional<T>> request(const QString& url, const net::FormFields* fields,
                                                  const QString& what);
    static void send(const QString& url, const net::FormFields* fields, const QString& what,
                     BodyHandler onBody, FailureHandler onFailure);
    static void logFailure(const QString& what, const QString& reason);
};

template <class T>
engine::Task<std::optional<T>> WebRequest::postForm(const QString& url, const net::FormFields& fields,
                                                    const QString& what) {
    return request<T>(url, &fields, what);
}

template <class T> engine::Task<std::optional<T>> WebRequest::get(const QString& url, const QString& what) {
    return request<T>(url, nullptr, what);
}

template <class T>
engine::Task<std::optional<T>> WebRequest::request(const QString& url, const net::FormFields* fields,
                                                   const QString& what) {
    engine::TaskSource<std::optional<T>> source;
    send(
        url, fields, what,
        [source, what](const QByteArray& body) {
            std::optional<T> reply = records::parse<T>(body.toStdString());
            if (!reply)
                logFailure(what, QStringLiteral("the reply is not a JSON object"));
            source.setResult(std::move(reply));
        },
        [source] { source.setResult(std::nullopt); });
    return source.task();
}

} // namespace core
