/*
 * Runs the server script under node, learns its port from the first line it prints, and turns each
 * scripting call into a blocking HTTP request below /__peer. All of those requests go through
 * control(), which builds its address from the port and TLS flag that start() sets, so start()
 * must succeed first. stop() ends the child and clears the port; start() calls it too, so a
 * fixture can be started again with other arguments.
 */
#include "PeerProcess.h"

#include "support/EventWait.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

namespace {

constexpr int StartTimeoutMs = support::EventWaitMs;
constexpr int ControlTimeoutMs = support::EventWaitMs;

} // namespace

PeerProcess::~PeerProcess() {
    stop();
}

// m_error is written only on failure and is not cleared by a later success, so read it only after
// a false return.
bool PeerProcess::start(const QStringList& serverArgs) {
    stop();
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    if (node.isEmpty()) {
        m_error = QStringLiteral("node is not on PATH");
        return false;
    }
    // Matches a whole list element only: "--tls-cert" followed by its value works, "--tls-cert=x"
    // would leave the flag false. The flag picks the scheme in baseUrl() and the certificate
    // handling in control().
    m_tls = serverArgs.contains(QStringLiteral("--tls-cert"));
    m_process.setProgram(node);
    // The script path comes first so that node hands everything after it to the script.
    m_process.setArguments(QStringList{QStringLiteral(PEER_SCRIPT), QStringLiteral("--exit-with-stdin")} +
                           serverArgs);
    // Only stderr is forwarded to the test's own output; stdout stays readable here, because the
    // port line arrives on it.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start();
    if (!m_process.waitForStarted(StartTimeoutMs)) {
        m_error = QStringLiteral("node did not start: ") + m_process.errorString();
        return false;
    }
    QElapsedTimer clock;
    clock.start();
    // Data may arrive before a whole line does, so each round waits only for what is left of the
    // limit. waitForStarted() above has its own limit, so the two waits together can last twice
    // StartTimeoutMs.
    while (!m_process.canReadLine()) {
        const int left = StartTimeoutMs - int(clock.elapsed());
        if (left <= 0 || !m_process.waitForReadyRead(left)) {
            m_error = QStringLiteral("the peer printed no port");
            stop();
            return false;
        }
    }
    bool ok = false;
    // toUShort() refuses anything outside 0 to 65535, so "70000" clears ok; 0 converts but is no
    // usable port, hence the second check.
    m_port = m_process.readLine().trimmed().toUShort(&ok);
    if (!ok || m_port == 0) {
        m_error = QStringLiteral("the peer printed no valid port");
        stop();
        return false;
    }
    return true;
}

// Closing stdin asks the child to leave by itself, which relies on the --exit-with-stdin argument
// passed by start(). The kill follows only after three seconds. With no child running, this just
// clears the port.
void PeerProcess::stop() {
    if (m_process.state() != QProcess::NotRunning) {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }
    m_port = 0;
}

QString PeerProcess::baseUrl() const {
    return QStringLiteral("%1://127.0.0.1:%2").arg(m_tls ? "https" : "http").arg(m_port);
}

// A null body means GET, so a POST without content must pass an empty object, as reset() does. A
// failed request, a timeout and an unparsable answer all come back as null JSON.
PeerProcess::Json PeerProcess::control(const QString& path, const Json& body) {
    QNetworkRequest request(QUrl(baseUrl() + QStringLiteral("/__peer") + path));
    QNetworkReply* reply = nullptr;
    if (body.is_null()) {
        reply = m_network.get(request);
    } else {
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        reply = m_network.post(request, QByteArray::fromStdString(body.dump()));
    }
    if (m_tls) // the peer's throwaway certificate; only the fixture's own calls skip verification
        QObject::connect(reply, &QNetworkReply::sslErrors, reply, [reply] { reply->ignoreSslErrors(); });
    QEventLoop loop;
    // The loop is the timer's context object, so a timer still pending when this call returns
    // cannot fire into a destroyed loop.
    QTimer::singleShot(ControlTimeoutMs, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A reply that has already finished would not emit finished again, and the loop would then sit
    // until the timeout.
    if (!reply->isFinished())
        loop.exec();
    Json answer;
    if (reply->isFinished() && reply->error() == QNetworkReply::NoError) {
        // With exceptions turned off, bad JSON gives a discarded value, which the return below
        // turns into null.
        answer = Json::parse(reply->readAll().toStdString(), nullptr, false);
    } else {
        qWarning("peer control %s failed: %s", qPrintable(path), qPrintable(reply->errorString()));
        reply->abort();
    }
    reply->deleteLater();
    return answer.is_discarded() ? Json() : answer;
}

void PeerProcess::reset() {
    control(QStringLiteral("/reset"), Json::object());
}

// The copy taken by value receives method and path, replacing entries of the same name that the
// caller put in.
void PeerProcess::setReply(const QString& method, const QString& path, Json reply) {
    reply["method"] = method.toStdString();
    reply["path"] = path.toStdString();
    control(QStringLiteral("/reply"), reply);
}

void PeerProcess::setJsonReply(const QString& path, const Json& body, int status) {
    setReply(QStringLiteral("ANY"), path, Json{{"status", status}, {"json", body}});
}

void PeerProcess::serveStatic(const QString& prefix, const QString& dir) {
    control(QStringLiteral("/static"), Json{{"prefix", prefix.toStdString()}, {"dir", dir.toStdString()}});
}

PeerProcess::Json PeerProcess::records() {
    return control(QStringLiteral("/records"));
}

namespace {

PeerProcess::Json target(const QString& ns, const QString& socketId) {
    PeerProcess::Json body = PeerProcess::Json::object();
    body["namespace"] = ns.toStdString();
    // The key is left out rather than sent empty when no single socket is meant.
    if (!socketId.isEmpty())
        body["socketId"] = socketId.toStdString();
    return body;
}

int count_of(const PeerProcess::Json& answer) {
    return answer.value("count", 0);
}

} // namespace

int PeerProcess::emitEvent(const QString& ns, const QString& event, const Json& args, const QString& socketId,
                           bool withAck) {
    Json body = target(ns, socketId);
    body["event"] = event.toStdString();
    body["args"] = args;
    body["ack"] = withAck;
    return count_of(control(QStringLiteral("/emit"), body));
}

int PeerProcess::rawFrame(const QString& ns, const QString& frame, const QString& socketId) {
    Json body = target(ns, socketId);
    body["frame"] = frame.toStdString();
    return count_of(control(QStringLiteral("/raw"), body));
}

// JSON strings must be valid UTF-8, so arbitrary bytes travel as base64. The endpoint is the one
// rawFrame() uses; the key tells the two kinds apart.
int PeerProcess::rawBinaryFrame(const QString& ns, const QByteArray& bytes, const QString& socketId) {
    Json body = target(ns, socketId);
    body["base64"] = bytes.toBase64().toStdString();
    return count_of(control(QStringLiteral("/raw"), body));
}

int PeerProcess::disconnectSocket(const QString& ns, const QString& socketId, bool closeConnection) {
    Json body = target(ns, socketId);
    body["close"] = closeConnection;
    return count_of(control(QStringLiteral("/disconnect"), body));
}

// Shares its endpoint with disconnectSocket(), but sends "drop" where that sends "close".
int PeerProcess::dropTransport(const QString& ns, const QString& socketId) {
    Json body = target(ns, socketId);
    body["drop"] = true;
    return count_of(control(QStringLiteral("/disconnect"), body));
}

void PeerProcess::setAck(const QString& ns, const QString& event, const Json& args, int delayMs) {
    control(QStringLiteral("/ack"), Json{{"namespace", ns.toStdString()},
                                         {"event", event.toStdString()},
                                         {"args", args},
                                         {"delayMs", delayMs}});
}

void PeerProcess::rejectNamespace(const QString& ns, const QString& message, const Json& data) {
    Json reject{{"message", message.toStdString()}};
    if (!data.is_null())
        reject["data"] = data;
    control(QStringLiteral("/namespace"), Json{{"namespace", ns.toStdString()}, {"reject", reject}});
}

void PeerProcess::acceptNamespace(const QString& ns) {
    // The explicit null under "reject" sets this apart from rejectNamespace(), which sends an
    // object there.
    control(QStringLiteral("/namespace"), Json{{"namespace", ns.toStdString()}, {"reject", nullptr}});
}

void PeerProcess::setPingTiming(int intervalMs, int timeoutMs) {
    control(QStringLiteral("/config"), Json{{"pingInterval", intervalMs}, {"pingTimeout", timeoutMs}});
}

void PeerProcess::setPingsPaused(bool paused) {
    control(QStringLiteral("/pings"), Json{{"paused", paused}});
}

void PeerProcess::setSocketsDown(bool down, int upAfterMs) {
    Json body{{"down", down}};
    // Zero is a real delay and is sent; only a negative value leaves the key out.
    if (upAfterMs >= 0)
        body["upAfterMs"] = upAfterMs;
    control(QStringLiteral("/sockets"), body);
}
