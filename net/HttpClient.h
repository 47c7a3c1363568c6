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

// The client's HTTP/1.1 client on libcurl: keep-alive connections shared per host, TLS with certificate
// and host-name verification, and the request target sent byte for byte from the caller's address (this
// system's servers need "//" in paths kept and the body of a 304 read).
//
// Every call returns at once; its callback runs later on this thread, exactly once, unless the call is
// cancelled or the client destroyed first. Success means a status of 200-299 or 304. A request that is
// not a GET goes out at most once: when its connection dies before any reply byte it fails, since the
// server may already have acted on it.
class HttpClient : public QObject {
    Q_OBJECT

public:
    using Callback = std::function<void(const HttpResult&)>;
    using CallId = quint64;

    struct Options {
        // Fails a call that has no connection after this long.
        int connectTimeoutMs{10000};
        // Fails a call not finished after this long, redirects included; 0 sets no deadline.
        int totalTimeoutMs{30000};
        // Fails a call whose body would grow past this many bytes, as soon as its headers announce it.
        qint64 maxBodyBytes{64 * 1024 * 1024};
        // Trusted issuers (PEM) in place of the system's; empty trusts the system's.
        QByteArray caCertificates;
    };

    explicit HttpClient(QObject* parent = nullptr);
    explicit HttpClient(const Options& options, QObject* parent = nullptr);
    ~HttpClient() override;

    // Applies to calls started afterwards.
    void setOptions(const Options& options);
    const Options& options() const { return m_options; }

    CallId postMultipart(const HttpRequest& request, const FormFields& fields, Callback done);
    CallId postUrlEncoded(const HttpRequest& request, const FormFields& fields, Callback done);
    CallId postJson(const HttpRequest& request, const nlohmann::ordered_json& body, Callback done);
    // A GET sends only the headers the request names (pictures send none); redirects are followed, never
    // from https to http, and the caller's headers only to the same host.
    CallId get(const HttpRequest& request, Callback done);
    CallId send(const QByteArray& method, const HttpRequest& request, const HttpForm::Body& body,
                Callback done);

    // Drops a call in flight; its callback never runs. Unknown or finished ids are ignored.
    void cancel(CallId id);
    // Closes the kept connections; while calls are in flight, once they have finished.
    void closeIdleConnections();

private:
    struct Call;
    class Transfers;

    void start(Call& call);
    void onTransferDone(Call& call, int code);
    void onProgress();
    void complete(CallId id, HttpResult result);
    void failLater(CallId id, HttpError error);
    void fail(CallId id, const QString& message);
    void release(Call& call);

    Options m_options;
    std::unique_ptr<Transfers> m_transfers;
    std::map<CallId, std::unique_ptr<Call>> m_calls;
    CallId m_nextId{1};
    bool m_closeWhenIdle{false};
};

} // namespace net
