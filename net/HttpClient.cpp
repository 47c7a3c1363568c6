/*
 * Runs HTTP calls through libcurl's multi interface on the Qt event loop and hands each result to
 * a callback. send() stores a Call under its id and start() builds a curl transfer from it; socket
 * notifiers and a timer then enter drive(), where curl fills the Call through its static
 * callbacks. Once curl has returned, onTransferDone() either starts the same Call again for a
 * redirect or ends it in complete(). curl holds raw pointers into a Call, so release() has to run
 * before a Call with a transfer is destroyed.
 */
#include "HttpClient.h"

#include "JsonReader.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <QUrl>

#include <curl/curl.h>

namespace net {

Q_LOGGING_CATEGORY(lcHttp, "net.http")

namespace {

// Counts redirects followed: after five, a sixth redirect reply is not followed and reaches the
// caller as a status error.
constexpr int MaxRedirects = 5;
// Reply headers beyond this are refused, however the bytes arrive.
constexpr qint64 MaxHeaderBytes = 64 * 1024;

bool is_redirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// 304 passes as a valid answer to a conditional request. The codes in is_redirect() do not, so a
// redirect that onTransferDone() leaves unfollowed ends as an error.
bool is_success(int status) {
    return (status >= 200 && status <= 299) || status == 304;
}

// A CR or LF would end the header line early and turn the rest into another header; a zero byte
// would cut the text short, since curl_slist_append() takes a C string.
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
        // '%' is not in the encoded range, so existing escapes are not escaped twice: "/a%20b"
        // stays as it is, while "/a b" becomes "/a%20b".
        if (b <= 0x20 || b >= 0x7f) {
            out += '%';
            out += hex[b >> 4];
            out += hex[b & 0xf];
        } else {
            out += c;
        }
    }
    // A request line needs a path: an empty target becomes "/" and "?x=1" becomes "/?x=1".
    if (out.isEmpty() || out.startsWith('?'))
        out.prepend('/');
    return out;
}

// "scheme://authority/target", split by hand: QUrl would read a path that starts with "//" as an
// authority. Empty when the address is not one this client serves.
QByteArray wire_address(const QString& url, QString& why) {
    const qsizetype schemeEnd = url.indexOf(QLatin1String("://"));
    const QString scheme = schemeEnd > 0 ? url.left(schemeEnd).toLower() : QString();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        why = QStringLiteral("unsupported address");
        return {};
    }
    const QString rest = url.mid(schemeEnd + 3);
    qsizetype end = rest.size();
    // The earliest of the three marks ends the authority, whichever it is: in "host?next=/a" that
    // is the '?' at 4, not the '/' at 10.
    for (const QChar c : {QLatin1Char('/'), QLatin1Char('?'), QLatin1Char('#')}) {
        const qsizetype at = rest.indexOf(c);
        if (at >= 0)
            end = std::min(end, at);
    }
    // Only the authority goes through QUrl, for its host and port checks, so the path keeps its
    // bytes. An address with a user name or password is rejected.
    const QUrl authority(scheme + QLatin1String("://") + rest.left(end), QUrl::StrictMode);
    if (!authority.isValid() || authority.host().isEmpty() || !authority.userInfo().isEmpty()) {
        why = QStringLiteral("invalid address");
        return {};
    }
    QString path = rest.mid(end);
    if (const qsizetype fragment = path.indexOf(QLatin1Char('#')); fragment >= 0)
        path.truncate(fragment);
    return scheme.toLatin1() + "://" + authority.authority(QUrl::FullyEncoded).toLatin1() +
           request_target(path);
}

bool same_origin(const QUrl& a, const QUrl& b) {
    return a.scheme() == b.scheme() && a.host() == b.host() && a.port(0) == b.port(0);
}

} // namespace

// One request from send() to complete(), kept across redirects, with start() resetting the reply
// fields for each hop. It is held by unique_ptr, so its address stays fixed while curl points at
// the Call, its error buffer and its body bytes.
struct HttpClient::Call {
    CallId id{0};
    QByteArray method;
    HttpRequest request;
    HttpForm::Body body;
    Callback done;
    qint64 maxBodyBytes{0};
    QElapsedTimer clock;
    int redirects{0};
    std::unique_ptr<QTimer> idleTimer;

    // The transfer under way.
    CURL* easy{nullptr};
    curl_slist* headers{nullptr};
    char error[CURL_ERROR_SIZE]{};
    QString refused;
    int attempts{0};
    HttpResponse response;
    QByteArray reason;
    QByteArray announcedLength;
    qint64 headerBytes{0};
    bool atStatusLine{true};
    bool progressed{false};

    // Also decides in start() whether a body goes out: any method but GET and HEAD is sent with
    // one, and is never sent a second time by onRequest().
    bool idempotent() const { return method == "GET" || method == "HEAD"; }

    // Restarts the idle countdown. start(), onHeader() and onBody() call it, so the limit applies
    // to each gap between received data, and connecting and uploading count as part of the first
    // gap.
    void touch() {
        if (idleTimer)
            idleTimer->start();
    }

    // Stops the transfer from inside one of curl's callbacks; the reason becomes the call's error.
    size_t refuse(const QString& why) {
        // curl treats a returned count that differs from the bytes it delivered as a failure and
        // ends the transfer. onTransferDone() prefers this text to curl's own.
        refused = why;
        return 0;
    }

    // Gives -1 when no length was announced, as with a chunked reply, since a null array does not
    // parse as a number.
    qint64 total() const {
        bool ok = false;
        const qint64 n = announcedLength.toLongLong(&ok);
        return ok ? n : -1;
    }

    static size_t onHeader(char* data, size_t size, size_t count, void* self) {
        Call& call = *static_cast<Call*>(self);
        const size_t length = size * count;
        const QByteArrayView line(data, qsizetype(length));
        call.touch();
        // Only the first line of a reply is its status line; a header line that looks like one is a header.
        const bool status = call.atStatusLine && line.startsWith("HTTP/");
        // An empty line ends a header block, so the line after it may be a status line again:
        // after "HTTP/1.1 100 Continue" and its empty line, "HTTP/1.1 200 OK" is recognised as a
        // new reply.
        call.atStatusLine = line == "\r\n" || line == "\n";
        if (status) {
            // A new response begins (an interim 1xx came first).
            call.response.headers.clear();
            call.announcedLength.clear();
            // "HTTP/1.1 404 Not Found" splits into four parts; those from the third on are joined
            // again as "Not Found".
            const QList<QByteArray> parts = line.trimmed().toByteArray().split(' ');
            call.reason = parts.mid(2).join(' ');
        }
        // Every reply's header bytes count, interim ones included, so a stream of 1xx replies is bounded too.
        call.headerBytes += qint64(length);
        if (call.headerBytes > MaxHeaderBytes)
            return call.refuse(QStringLiteral("reply headers are over %1 bytes").arg(MaxHeaderBytes));
        const qsizetype colon = line.indexOf(':');
        if (status || colon <= 0)
            return length;
        const QByteArray name = line.first(colon).trimmed().toByteArray();
        const QByteArray value = line.sliced(colon + 1).trimmed().toByteArray();
        if (name.compare("Content-Length", Qt::CaseInsensitive) == 0) {
            // A repeated header with the same value is accepted. Two different values leave the
            // end of the body ambiguous, so the reply is refused.
            if (!call.announcedLength.isNull() && call.announcedLength != value)
                return call.refuse(QStringLiteral("conflicting Content-Length headers"));
            bool ok = false;
            const qint64 announced = value.toLongLong(&ok);
            if (!ok || announced < 0)
                return call.refuse(QStringLiteral("invalid Content-Length"));
            // Checked before the reserve() below, so an announced length cannot make the client
            // set aside more than the limit.
            if (announced > call.maxBodyBytes)
                return call.refuse(QStringLiteral("announced body of %1 bytes is over the limit of %2")
                                       .arg(announced)
                                       .arg(call.maxBodyBytes));
            call.announcedLength = value;
            call.response.body.reserve(qsizetype(announced));
        }
        call.response.headers.append({name, value});
        return length;
    }

    static size_t onBody(char* data, size_t size, size_t count, void* self) {
        Call& call = *static_cast<Call*>(self);
        const size_t length = size * count;
        call.touch();
        // Covers replies that announce no length. Exactly the limit is allowed: with a limit of 10
        // and 8 bytes held, 2 more pass and 3 are refused.
        if (call.response.body.size() + qint64(length) > call.maxBodyBytes)
            return call.refuse(QStringLiteral("body is over the limit of %1 bytes").arg(call.maxBodyBytes));
        call.response.body.append(data, qsizetype(length));
        call.progressed = true;
        return length;
    }

    // Runs each time the request is about to go out, so also when curl would send it again on a fresh
    // connection after a kept one died unanswered.
    static int onRequest(void* self, char*, char*, int, int) {
        Call& call = *static_cast<Call*>(self);
        // start() sets attempts to 0 for each hop, so the first pass brings it to 1 and only a
        // resend within the same transfer reaches 2. The server may have acted on the first copy,
        // so a repeat could carry out a POST twice.
        if (++call.attempts > 1 && !call.idempotent()) {
            call.refused = QStringLiteral("connection lost before the reply; a %1 is not sent twice")
                               .arg(QString::fromLatin1(call.method));
            return CURL_PREREQFUNC_ABORT;
        }
        return CURL_PREREQFUNC_OK;
    }
};

// curl's multi interface on the Qt event loop: a socket notifier per socket curl watches and one timer.
// Finished transfers and progress are handed to the client only after curl has returned, so callers may
// start, cancel or destroy from their callbacks.
class HttpClient::Transfers {
public:
    explicit Transfers(HttpClient& client) : m_client(client), m_multi(curl_multi_init()) {
        curl_multi_setopt(m_multi, CURLMOPT_SOCKETFUNCTION, &Transfers::onSocket);
        curl_multi_setopt(m_multi, CURLMOPT_SOCKETDATA, this);
        curl_multi_setopt(m_multi, CURLMOPT_TIMERFUNCTION, &Transfers::onTimer);
        curl_multi_setopt(m_multi, CURLMOPT_TIMERDATA, this);
        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::PreciseTimer);
        // Reports to curl that its timeout has passed. The client is the context object, so the
        // connection ends with it.
        QObject::connect(&m_timer, &QTimer::timeout, &m_client, [this] { drive(CURL_SOCKET_TIMEOUT, 0); });
    }

    // The cleanup may still call onSocket(), which works because the members are destroyed only
    // after this body has run.
    ~Transfers() { curl_multi_cleanup(m_multi); }

    void add(CURL* easy) { curl_multi_add_handle(m_multi, easy); }
    void remove(CURL* easy) { curl_multi_remove_handle(m_multi, easy); }
    bool driving() const { return m_depth > 0; }

private:
    struct Watch {
        std::unique_ptr<QSocketNotifier> read;
        std::unique_ptr<QSocketNotifier> write;
    };

    static int onSocket(CURL*, curl_socket_t socket, int what, void* self, void*) {
        static_cast<Transfers*>(self)->watch(socket, what);
        return 0;
    }

    static int onTimer(CURLM*, long timeoutMs, void* self) {
        auto& transfers = *static_cast<Transfers*>(self);
        // A negative timeout is curl's request to drop the timer. Zero still goes through the
        // event loop, so curl is not entered again from inside its own callback. Larger values are
        // clipped because QTimer takes an int.
        if (timeoutMs < 0)
            transfers.m_timer.stop();
        else
            transfers.m_timer.start(int(std::min<long>(timeoutMs, INT_MAX)));
        return 0;
    }

    void watch(curl_socket_t socket, int what) {
        if (what == CURL_POLL_REMOVE) {
            const auto found = m_watches.find(socket);
            if (found == m_watches.end())
                return;
            // The notifier may be the one whose signal is running.
            for (auto* notifier : {found->second.read.release(), found->second.write.release()}) {
                notifier->setEnabled(false);
                notifier->deleteLater();
            }
            m_watches.erase(found);
            return;
        }
        // Creates an entry the first time a socket is seen. The read and write notifiers are made
        // together, which is why the removal above can use both without a null check.
        Watch& w = m_watches[socket];
        if (!w.read) {
            w.read = std::make_unique<QSocketNotifier>(socket, QSocketNotifier::Read);
            w.write = std::make_unique<QSocketNotifier>(socket, QSocketNotifier::Write);
            QObject::connect(w.read.get(), &QSocketNotifier::activated, &m_client,
                             [this, socket] { drive(socket, CURL_CSELECT_IN); });
            QObject::connect(w.write.get(), &QSocketNotifier::activated, &m_client,
                             [this, socket] { drive(socket, CURL_CSELECT_OUT); });
        }
        // A new notifier starts out enabled, so both are set on each call; one left on without
        // need would keep firing while the socket is ready.
        w.read->setEnabled(what == CURL_POLL_IN || what == CURL_POLL_INOUT);
        w.write->setEnabled(what == CURL_POLL_OUT || what == CURL_POLL_INOUT);
    }

    // The single way into curl's socket handling. A callback run from here may destroy the client
    // and this object with it, so after each one the code checks alive and returns without
    // touching a member, m_depth included.
    void drive(curl_socket_t socket, int flags) {
        const QPointer<HttpClient> alive(&m_client);
        int running = 0;
        ++m_depth;
        curl_multi_socket_action(m_multi, socket, flags, &running);
        // Progress goes out before the finished transfers below, so the last piece of a body is
        // reported ahead of the call's result.
        m_client.onProgress();
        if (!alive)
            return;
        int left = 0;
        // A callback may cancel another call that has also finished. Removing its handle from the
        // multi handle discards its waiting message, so this loop does not meet a destroyed Call.
        while (CURLMsg* message = curl_multi_info_read(m_multi, &left)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            Call* call = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &call);
            // The result is copied into the argument first, because onTransferDone() removes the
            // easy handle and the message is not valid after that.
            m_client.onTransferDone(*call, message->data.result);
            if (!alive)
                return;
        }
        --m_depth;
    }

    HttpClient& m_client;
    CURLM* m_multi;
    QTimer m_timer;
    std::map<curl_socket_t, Watch> m_watches;
    int m_depth{0};
};

HttpClient::HttpClient(QObject* parent) : HttpClient(Options{}, parent) {}

HttpClient::HttpClient(const Options& options, QObject* parent)
    : QObject(parent), m_options(options), m_transfers(std::make_unique<Transfers>(*this)) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

// Releases the transfers while the multi handle still exists, then drops the calls without running
// their callbacks.
HttpClient::~HttpClient() {
    for (auto& [id, call] : m_calls)
        release(*call);
    m_calls.clear();
    m_transfers.reset();
}

// Timeouts and certificates are read in start(), so a new value also reaches the next redirect hop
// of a call under way. The body limit is copied in send() and stays as it was for that call.
void HttpClient::setOptions(const Options& options) {
    m_options = options;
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

// The callback cannot run before the id is returned: start() reports its own failures through
// failLater(), and curl's results come from the event loop. The clock starts here, so the total
// timeout covers all redirects.
HttpClient::CallId HttpClient::send(const QByteArray& method, const HttpRequest& request,
                                    const HttpForm::Body& body, Callback done) {
    auto call = std::make_unique<Call>();
    const CallId id = m_nextId++;
    call->id = id;
    call->method = method;
    call->request = request;
    call->body = body;
    call->done = std::move(done);
    call->maxBodyBytes = m_options.maxBodyBytes;
    call->clock.start();
    if (request.idleTimeoutMs > 0) {
        call->idleTimer = std::make_unique<QTimer>();
        call->idleTimer->setSingleShot(true);
        call->idleTimer->setInterval(request.idleTimeoutMs);
        connect(call->idleTimer.get(), &QTimer::timeout, this, [this, id, ms = request.idleTimeoutMs] {
            fail(id, QStringLiteral("no data for %1 ms").arg(ms));
        });
    }
    Call& ref = *call;
    m_calls.emplace(id, std::move(call));
    start(ref);
    return id;
}

void HttpClient::start(Call& call) {
    QString why;
    const QByteArray url = wire_address(call.request.url, why);
    if (url.isEmpty()) {
        failLater(call.id, {HttpError::Kind::Transport, 0, {}, why});
        return;
    }
    bool typeGiven = false;
    curl_slist* headers = nullptr;
    for (const auto& [name, value] : call.request.headers) {
        // A ':' in the name would move the point where the value begins, and a ';' would clash
        // with curl's form for an empty header used below.
        if (name.isEmpty() || !header_safe(name) || name.contains(':') || name.contains(';') ||
            !header_safe(value)) {
            curl_slist_free_all(headers);
            failLater(call.id, {HttpError::Kind::Transport, 0, {}, QStringLiteral("invalid request header")});
            return;
        }
        // curl sends "Name;" as a header with no value; "Name:" would remove it.
        headers =
            curl_slist_append(headers, (value.isEmpty() ? name + ';' : name + ": " + value).constData());
        typeGiven = typeGiven || name.compare("Content-Type", Qt::CaseInsensitive) == 0;
    }
    const bool hasBody = !call.idempotent();
    // With an empty contentType this is the form that removes a header, so curl's own form type
    // does not go out in its place.
    if (hasBody && !typeGiven)
        headers = curl_slist_append(headers, ("Content-Type:" + call.body.contentType).constData());
    // Only the named headers go out: none of curl's own defaults.
    headers = curl_slist_append(headers, "Accept:");
    headers = curl_slist_append(headers, "Expect:");

    qint64 remainingMs = 0;
    if (m_options.totalTimeoutMs > 0) {
        // Each hop gets what is left of the total: with 10000 ms allowed and 3000 used, 7000
        // remain. Zero must fail here, because curl reads a timeout of 0 as no limit.
        remainingMs = m_options.totalTimeoutMs - call.clock.elapsed();
        if (remainingMs <= 0) {
            curl_slist_free_all(headers);
            failLater(call.id, {HttpError::Kind::Transport, 0, {}, QStringLiteral("timed out")});
            return;
        }
    }

    // A redirect runs start() again on the same Call, so whatever the previous reply left behind
    // is cleared before curl writes to it. curl is not told to follow redirects itself;
    // onTransferDone() does that.
    call.response = {};
    call.reason.clear();
    call.announcedLength = QByteArray();
    call.headerBytes = 0;
    call.atStatusLine = true;
    call.attempts = 0;
    call.refused.clear();
    call.error[0] = '\0';
    call.headers = headers;
    CURL* easy = curl_easy_init();
    call.easy = easy;
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &call);
    curl_easy_setopt(easy, CURLOPT_URL, url.constData());
    // Without this curl would resolve "/../" and "/./" in the path and change the address the
    // caller wrote.
    curl_easy_setopt(easy, CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, call.error);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Call::onHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &call);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Call::onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &call);
    curl_easy_setopt(easy, CURLOPT_PREREQFUNCTION, &Call::onRequest);
    curl_easy_setopt(easy, CURLOPT_PREREQDATA, &call);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, long(m_options.connectTimeoutMs));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(remainingMs));
    if (!m_options.caCertificates.isEmpty()) {
        // The bytes are copied by curl, so setOptions() may replace the certificates during a
        // transfer. When none are given, curl's default store applies.
        curl_blob blob{const_cast<char*>(m_options.caCertificates.constData()),
                       size_t(m_options.caCertificates.size()), CURL_BLOB_COPY};
        curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &blob);
    }
    if (call.method == "GET") {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else if (call.method == "HEAD") {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else {
        // The explicit size lets a body contain zero bytes. curl does not copy the data given by
        // POSTFIELDS, so call.body has to stay unchanged until release().
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(call.body.bytes.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, call.body.bytes.constData());
        // Replaces only the method word; the transfer still runs as a POST, so a PUT sends its
        // body the same way.
        if (call.method != "POST")
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, call.method.constData());
    }
    call.touch();
    m_transfers->add(easy);
}

// Ends the transfer but keeps the Call, so a redirect can start it again. The easy handle goes
// first because it still uses the header list. Handles are set to null, which makes a second call
// harmless.
void HttpClient::release(Call& call) {
    if (call.easy) {
        m_transfers->remove(call.easy);
        curl_easy_cleanup(std::exchange(call.easy, nullptr));
    }
    curl_slist_free_all(std::exchange(call.headers, nullptr));
    if (call.idleTimer)
        call.idleTimer->stop();
}

// Collects ids first and looks each one up again, because a progress callback may start or cancel
// calls and change m_calls. Several pieces received in one drive() give one report.
void HttpClient::onProgress() {
    std::vector<CallId> moved;
    for (const auto& [id, call] : m_calls)
        if (std::exchange(call->progressed, false) && call->request.onProgress)
            moved.push_back(id);
    const QPointer<HttpClient> alive(this);
    for (const CallId id : moved) {
        const auto found = m_calls.find(id);
        if (found == m_calls.end())
            continue;
        const Call& call = *found->second;
        // Copied because the callback may cancel its own call, which would destroy the function
        // while it runs.
        const auto report = call.request.onProgress;
        report(call.response.body.size(), call.total());
        if (!alive)
            return;
    }
}

// Reads the status and the error text first, then releases the transfer before any callback or
// next hop. complete() destroys the Call, so each path returns straight after it.
void HttpClient::onTransferDone(Call& call, int code) {
    long status = 0;
    curl_easy_getinfo(call.easy, CURLINFO_RESPONSE_CODE, &status);
    QString message = call.refused;
    if (message.isEmpty() && code != CURLE_OK)
        message = QString::fromUtf8(call.error[0] ? call.error : curl_easy_strerror(CURLcode(code)));
    release(call);
    if (code != CURLE_OK) {
        complete(call.id, {{}, HttpError{HttpError::Kind::Transport, 0, {}, message}});
        return;
    }

    HttpResult result;
    result.response = std::move(call.response);
    result.response.status = int(status);
    // Other methods are not followed: a 302 to a POST falls through to the status error below with
    // its body. A redirect without a Location ends the same way.
    if (call.method == "GET" && is_redirect(result.response.status) && call.redirects < MaxRedirects) {
        const QByteArray location = result.response.header("Location");
        if (!location.isEmpty()) {
            const QUrl previous(call.request.url);
            const QUrl next = previous.resolved(QUrl(QString::fromUtf8(location)));
            if (previous.scheme() == QLatin1String("https") && next.scheme() != QLatin1String("https")) {
                complete(call.id, {{},
                                   HttpError{HttpError::Kind::Transport,
                                             0,
                                             {},
                                             QStringLiteral("redirect to an insecure address")}});
                return;
            }
            ++call.redirects;
            // The caller's headers were meant for the first host only.
            if (!same_origin(previous, next))
                call.request.headers.clear();
            // Storing the new address makes the next relative Location resolve against this hop,
            // and the log in complete() names the last address tried.
            call.request.url = next.toString(QUrl::FullyEncoded);
            start(call);
            return;
        }
    }
    if (!is_success(result.response.status)) {
        result.error = HttpError{HttpError::Kind::Status, result.response.status, result.response.body,
                                 QString::fromLatin1(call.reason)};
    } else if (call.request.expectJson && result.response.status != 304) {
        // A 304 carries no body (curl drops one sent anyway): nothing to read.
        const QByteArray& body = result.response.body;
        if (auto json = JsonReader::parse(body.constData(), std::size_t(body.size())))
            result.response.json = *std::move(json);
        else
            result.error = HttpError{
                HttpError::Kind::BadBody, result.response.status, {}, QStringLiteral("reply is not JSON")};
    }
    complete(call.id, std::move(result));
}

// Does nothing for a call that has already ended. release() comes first because complete()
// destroys the Call while curl would still point into it.
void HttpClient::fail(CallId id, const QString& message) {
    const auto found = m_calls.find(id);
    if (found == m_calls.end())
        return;
    release(*found->second);
    complete(id, {{}, HttpError{HttpError::Kind::Transport, 0, {}, message}});
}

// Keeps the promise that callbacks run after send() has returned. Only the id is held, so if the
// call is cancelled in the meantime complete() finds nothing.
void HttpClient::failLater(CallId id, HttpError error) {
    QTimer::singleShot(0, this, [this, id, error] { complete(id, {{}, error}); });
}

// The single place where callbacks run with a result. The transfer must already be released.
void HttpClient::complete(CallId id, HttpResult result) {
    const auto found = m_calls.find(id);
    if (found == m_calls.end())
        return;
    // Taken out of the map before the callback, so cancelling this id from inside it is ignored
    // and the callback cannot run twice. The local pointer keeps the Call alive until the end.
    std::unique_ptr<Call> call = std::move(found->second);
    m_calls.erase(found);
    if (result.error) {
        const QString address = loggableUrl(call->request.url);
        if (result.error->kind == HttpError::Kind::Status)
            qCInfo(lcHttp, "%s %s: status %d", call->method.constData(), qPrintable(address),
                   result.error->status);
        else
            qCInfo(lcHttp, "%s %s failed: %s", call->method.constData(), qPrintable(address),
                   qPrintable(result.error->message));
    }
    // Deferred because this may be running inside drive() of the very object to be replaced. If
    // the callback below starts a new call, closeIdleConnections() sees it and waits again.
    if (m_closeWhenIdle && m_calls.empty())
        QTimer::singleShot(0, this, &HttpClient::closeIdleConnections);
    // Comes last: the callback may destroy the client, so no member is used after it.
    if (call->done)
        call->done(result);
}

void HttpClient::cancel(CallId id) {
    const auto found = m_calls.find(id);
    if (found == m_calls.end())
        return;
    release(*found->second);
    m_calls.erase(found);
}

// Swapping the object would pull the multi handle from under open transfers or a running drive().
// In those cases only the flag is set, and complete() schedules another try when it removes the
// last call.
void HttpClient::closeIdleConnections() {
    // curl closes a multi handle's kept connections with the handle itself, which needs no transfer on it.
    m_closeWhenIdle = !m_calls.empty() || m_transfers->driving();
    if (m_closeWhenIdle)
        return;
    m_transfers = std::make_unique<Transfers>(*this);
}

} // namespace net
