#include "HttpClient.h"

#include "HttpConnection.h"

#include <QLoggingCategory>
#include <QTimer>
#include <QUrl>

namespace net {

Q_LOGGING_CATEGORY(lcHttp, "net.http")

namespace {

constexpr int MaxRedirects = 5;

bool is_redirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool is_success(int status) {
    return (status >= 200 && status <= 299) || status == 304;
}

bool header_safe(const QByteArray& text) {
    return !text.contains('\r') && !text.contains('\n') && !text.contains('\0');
}

// The request target exactly as the caller wrote it; only bytes that cannot appear on a request line are
// percent-encoded.
QByteArray request_target(const QString& text) {
    static const char hex[] = "0123456789ABCDEF";
    QByteArray out;
    for (const char c : text.toUtf8()) {
        const auto b = static_cast<unsigned char>(c);
        if (b <= 0x20 || b >= 0x7f) {
            out += '%';
            out += hex[b >> 4];
            out += hex[b & 0xf];
        } else {
            out += c;
        }
    }
    if (out.isEmpty() || out.startsWith('?'))
        out.prepend('/');
    return out;
}

// The address without its query, for log lines.
QString loggable(const QString& url) {
    return url.left(url.indexOf(QLatin1Char('?')));
}

} // namespace

struct HttpClient::Origin {
    bool tls{false};
    QString host;
    quint16 port{0};
    QByteArray hostHeader;
    QString key;
};

struct HttpClient::Call {
    CallId id{0};
    QByteArray method;
    HttpRequest request;
    HttpForm::Body body;
    Callback done;
    Origin origin;
    QByteArray target;
    HttpConnection* connection{nullptr};
    std::unique_ptr<QTimer> idleTimer;
    int redirects{0};
    bool retried{false};
};

namespace {

// Splits "scheme://authority/rest" by hand: QUrl would read a path that starts with "//" as an authority.
bool parse_address(const QString& url, bool& tls, QString& host, quint16& port, QByteArray& hostHeader,
                   QByteArray& target, QString& why) {
    const qsizetype schemeEnd = url.indexOf(QLatin1String("://"));
    const QString scheme = schemeEnd > 0 ? url.left(schemeEnd).toLower() : QString();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        why = QStringLiteral("unsupported address");
        return false;
    }
    tls = scheme == QLatin1String("https");
    const QString rest = url.mid(schemeEnd + 3);
    qsizetype end = rest.size();
    for (const QChar c : {QLatin1Char('/'), QLatin1Char('?'), QLatin1Char('#')}) {
        const qsizetype at = rest.indexOf(c);
        if (at >= 0)
            end = std::min(end, at);
    }
    const QUrl authority(scheme + QLatin1String("://") + rest.left(end), QUrl::StrictMode);
    if (!authority.isValid() || authority.host().isEmpty() || !authority.userInfo().isEmpty()) {
        why = QStringLiteral("invalid address");
        return false;
    }
    host = authority.host();
    port = quint16(authority.port(tls ? 443 : 80));
    hostHeader = authority.authority(QUrl::FullyEncoded).toLatin1();
    QString path = rest.mid(end);
    if (const qsizetype fragment = path.indexOf(QLatin1Char('#')); fragment >= 0)
        path.truncate(fragment);
    target = request_target(path);
    return true;
}

} // namespace

HttpClient::HttpClient(QObject* parent) : QObject(parent) {}

HttpClient::~HttpClient() {
    for (auto& [id, call] : m_calls)
        if (call->connection)
            call->connection->abort();
}

HttpClient::CallId HttpClient::postMultipart(const HttpRequest& request, const FormFields& fields,
                                             Callback done) {
    return send("POST", request, HttpForm::multipart(fields, HttpForm::boundaryFor(fields)), std::move(done));
}

HttpClient::CallId HttpClient::postUrlEncoded(const HttpRequest& request, const FormFields& fields,
                                              Callback done) {
    return send("POST", request, HttpForm::urlEncoded(fields), std::move(done));
}

HttpClient::CallId HttpClient::postJson(const HttpRequest& request, const nlohmann::ordered_json& body,
                                        Callback done) {
    return send("POST", request, HttpForm::json(body), std::move(done));
}

HttpClient::CallId HttpClient::get(const HttpRequest& request, Callback done) {
    return send("GET", request, {}, std::move(done));
}

HttpClient::CallId HttpClient::send(const QByteArray& method, const HttpRequest& request,
                                    const HttpForm::Body& body, Callback done) {
    auto call = std::make_unique<Call>();
    const CallId id = m_nextId++;
    call->id = id;
    call->method = method;
    call->request = request;
    call->body = body;
    call->done = std::move(done);
    Call& ref = *call;
    m_calls.emplace(id, std::move(call));
    start(ref);
    return id;
}

void HttpClient::start(Call& call) {
    QString why;
    Origin& o = call.origin;
    if (!parse_address(call.request.url, o.tls, o.host, o.port, o.hostHeader, call.target, why)) {
        failLater(call.id, {HttpError::Kind::Transport, 0, {}, why});
        return;
    }
    o.key = QStringLiteral("%1://%2:%3").arg(o.tls ? "https" : "http", o.host).arg(o.port);
    for (const auto& [name, value] : call.request.headers) {
        if (name.isEmpty() || !header_safe(name) || name.contains(':') || !header_safe(value)) {
            failLater(call.id, {HttpError::Kind::Transport, 0, {}, QStringLiteral("invalid request header")});
            return;
        }
    }
    if (call.request.idleTimeoutMs > 0 && !call.idleTimer) {
        call.idleTimer = std::make_unique<QTimer>();
        call.idleTimer->setSingleShot(true);
        call.idleTimer->setInterval(call.request.idleTimeoutMs);
        const CallId id = call.id;
        connect(call.idleTimer.get(), &QTimer::timeout, this,
                [this, id] { onFailed(id, QStringLiteral("timed out")); });
    }
    dispatch(call.id);
}

void HttpClient::dispatch(CallId id) {
    Call& call = *m_calls.at(id);
    QByteArray head =
        call.method + ' ' + call.target + " HTTP/1.1\r\nHost: " + call.origin.hostHeader + "\r\n";
    bool typeGiven = false;
    for (const auto& [name, value] : call.request.headers) {
        head += name + ": " + value + "\r\n";
        typeGiven = typeGiven || name.compare("Content-Type", Qt::CaseInsensitive) == 0;
    }
    const bool hasBody = call.method != "GET" && call.method != "HEAD";
    if (hasBody) {
        if (!typeGiven && !call.body.contentType.isEmpty())
            head += "Content-Type: " + call.body.contentType + "\r\n";
        head += "Content-Length: " + QByteArray::number(call.body.bytes.size()) + "\r\n";
    }
    head += "\r\n";

    HttpConnection* connection = acquire(call.origin);
    call.connection = connection;
    connect(connection, &HttpConnection::finished, this, [this, id] { onFinished(id); });
    connect(connection, &HttpConnection::failed, this, [this, id](const QString& m) { onFailed(id, m); });
    connect(connection, &HttpConnection::progress, this, [this, id](qint64 received, qint64 total) {
        Call& c = *m_calls.at(id);
        if (c.idleTimer)
            c.idleTimer->start();
        if (c.request.onProgress)
            c.request.onProgress(received, total);
    });
    if (call.idleTimer)
        call.idleTimer->start();
    connection->send(hasBody ? head + call.body.bytes : head);
}

HttpConnection* HttpClient::acquire(const Origin& origin) {
    for (auto [it, end] = m_idle.equal_range(origin.key); it != end;) {
        HttpConnection* connection = it->second;
        it = m_idle.erase(it);
        connection->disconnect(this);
        if (connection->isIdle())
            return connection;
        connection->deleteLater();
    }
    return new HttpConnection(origin.tls, origin.host, origin.port, this);
}

void HttpClient::release(HttpConnection* connection, const QString& key) {
    connection->disconnect(this);
    if (!connection->response().keepAlive() || !connection->isIdle()) {
        connection->deleteLater();
        return;
    }
    m_idle.emplace(key, connection);
    connect(connection, &HttpConnection::closedWhileIdle, this, [this, connection] {
        for (auto it = m_idle.begin(); it != m_idle.end(); ++it) {
            if (it->second == connection) {
                m_idle.erase(it);
                break;
            }
        }
        connection->disconnect(this);
        connection->deleteLater();
    });
}

void HttpClient::closeIdleConnections() {
    for (auto& [key, connection] : m_idle) {
        connection->disconnect(this);
        connection->abort();
        connection->deleteLater();
    }
    m_idle.clear();
}

void HttpClient::onFinished(CallId id) {
    Call& call = *m_calls.at(id);
    HttpConnection* connection = std::exchange(call.connection, nullptr);
    const HttpResponseParser& parsed = connection->response();
    HttpResult result;
    result.response.status = parsed.status();
    result.response.headers = parsed.headers();
    result.response.body = parsed.body();
    const QByteArray reason = parsed.reason();
    release(connection, call.origin.key);
    if (call.idleTimer)
        call.idleTimer->stop();

    const int status = result.response.status;
    if (call.method == "GET" && is_redirect(status) && call.redirects < MaxRedirects) {
        const QByteArray location = result.response.header("Location");
        if (!location.isEmpty()) {
            const QUrl next = QUrl(call.request.url).resolved(QUrl(QString::fromUtf8(location)));
            if (call.origin.tls && next.scheme() != QLatin1String("https")) {
                complete(id, {{},
                              HttpError{HttpError::Kind::Transport,
                                        0,
                                        {},
                                        QStringLiteral("redirect to an insecure address")}});
                return;
            }
            ++call.redirects;
            const QUrl previous(call.request.url);
            // The caller's headers were meant for the first host only.
            if (next.scheme() != previous.scheme() || next.host() != previous.host() ||
                next.port(0) != previous.port(0))
                call.request.headers.clear();
            call.request.url = next.toString(QUrl::FullyEncoded);
            start(call);
            return;
        }
    }
    if (!is_success(status)) {
        result.error =
            HttpError{HttpError::Kind::Status, status, result.response.body, QString::fromLatin1(reason)};
    } else if (call.request.expectJson) {
        result.response.json =
            nlohmann::ordered_json::parse(result.response.body.toStdString(), nullptr, false);
        if (result.response.json.is_discarded()) {
            result.response.json = nullptr;
            result.error =
                HttpError{HttpError::Kind::BadBody, status, {}, QStringLiteral("reply is not JSON")};
        }
    }
    complete(id, std::move(result));
}

void HttpClient::onFailed(CallId id, const QString& message) {
    const auto found = m_calls.find(id);
    if (found == m_calls.end())
        return;
    Call& call = *found->second;
    if (HttpConnection* connection = std::exchange(call.connection, nullptr)) {
        const bool staleKeepAlive = connection->isReused() && !connection->response().started();
        connection->disconnect(this);
        connection->abort();
        connection->deleteLater();
        // A server may close an idle keep-alive connection just as a request goes out; one fresh try is
        // safe because it has not answered anything yet.
        if (staleKeepAlive && !call.retried) {
            call.retried = true;
            // Its idle siblings are likely just as stale: the retry goes out on a new connection.
            for (auto [it, end] = m_idle.equal_range(call.origin.key); it != end;) {
                it->second->disconnect(this);
                it->second->abort();
                it->second->deleteLater();
                it = m_idle.erase(it);
            }
            dispatch(id);
            return;
        }
    }
    if (call.idleTimer)
        call.idleTimer->stop();
    complete(id, {{}, HttpError{HttpError::Kind::Transport, 0, {}, message}});
}

void HttpClient::failLater(CallId id, HttpError error) {
    QTimer::singleShot(0, this, [this, id, error] { complete(id, {{}, error}); });
}

void HttpClient::complete(CallId id, HttpResult result) {
    const auto found = m_calls.find(id);
    if (found == m_calls.end())
        return;
    std::unique_ptr<Call> call = std::move(found->second);
    m_calls.erase(found);
    if (result.error) {
        if (result.error->kind == HttpError::Kind::Status)
            qCInfo(lcHttp, "%s %s: status %d", call->method.constData(),
                   qPrintable(loggable(call->request.url)), result.error->status);
        else
            qCInfo(lcHttp, "%s %s failed: %s", call->method.constData(),
                   qPrintable(loggable(call->request.url)), qPrintable(result.error->message));
    }
    if (call->done)
        call->done(result);
}

void HttpClient::cancel(CallId id) {
    const auto found = m_calls.find(id);
    if (found == m_calls.end())
        return;
    if (HttpConnection* connection = found->second->connection) {
        connection->disconnect(this);
        connection->abort();
        connection->deleteLater();
    }
    m_calls.erase(found);
}

} // namespace net
