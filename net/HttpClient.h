#pragma once

#include "HttpForm.h"
#include "HttpRequest.h"
#include "HttpResult.h"

#include <QObject>

#include <functional>
#include <map>
#include <memory>

#include <nlohmann/json.hpp>

namespace net {

class HttpConnection;

// The client's HTTP/1.1 client: keep-alive connections per origin, TLS with certificate verification, and
// the request line written byte for byte from the caller's address (Qt's own HTTP stack collapses "//" in
// paths and drops the body of a 304, and this system's servers need both).
//
// Every call returns at once; its callback runs later on this thread, exactly once, unless the call is
// cancelled or the client destroyed first. Success means a status of 200-299 or 304.
class HttpClient : public QObject {
    Q_OBJECT

public:
    using Callback = std::function<void(const HttpResult&)>;
    using CallId = quint64;

    explicit HttpClient(QObject* parent = nullptr);
    ~HttpClient() override;

    CallId postMultipart(const HttpRequest& request, const FormFields& fields, Callback done);
    CallId postUrlEncoded(const HttpRequest& request, const FormFields& fields, Callback done);
    CallId postJson(const HttpRequest& request, const nlohmann::ordered_json& body, Callback done);
    // A GET sends only the headers the request names (pictures send none); redirects are followed, never
    // from https to http.
    CallId get(const HttpRequest& request, Callback done);
    CallId send(const QByteArray& method, const HttpRequest& request, const HttpForm::Body& body,
                Callback done);

    // Drops a call in flight; its callback never runs. Unknown or finished ids are ignored.
    void cancel(CallId id);
    // Closes every idle keep-alive connection.
    void closeIdleConnections();

private:
    struct Call;
    struct Origin;

    void start(Call& call);
    void dispatch(CallId id);
    void onFinished(CallId id);
    void onFailed(CallId id, const QString& message);
    void complete(CallId id, HttpResult result);
    void failLater(CallId id, HttpError error);
    HttpConnection* acquire(const Origin& origin);
    void release(HttpConnection* connection, const QString& key);

    std::map<CallId, std::unique_ptr<Call>> m_calls;
    std::multimap<QString, HttpConnection*> m_idle;
    CallId m_nextId{1};
};

} // namespace net
