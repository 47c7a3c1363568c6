#pragma once

#include <QNetworkAccessManager>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

// The stand-in server (tests/peer/server.js) in a child process on a free loopback port, with blocking
// calls to its control API. Each call runs a local event loop until the peer answers, which is fine in
// tests. Records and payloads are ordered JSON so key order on the wire can be asserted.
class PeerProcess {
public:
    using Json = nlohmann::ordered_json;

    PeerProcess() = default;
    ~PeerProcess();
    PeerProcess(const PeerProcess&) = delete;
    PeerProcess& operator=(const PeerProcess&) = delete;

    // Starts node with the server; extra arguments go to server.js (e.g. "--ping-interval", "200"). With
    // "--tls-cert" the peer speaks TLS; the fixture's own control calls then accept its certificate.
    // Returns false, with the reason in lastError(), when node is missing or the server does not start.
    bool start(const QStringList& serverArgs = {});
    void stop();
    bool isRunning() const { return m_process.state() == QProcess::Running && m_port != 0; }
    QString lastError() const { return m_error; }

    quint16 port() const { return m_port; }
    // "http://127.0.0.1:PORT" (https with TLS), no trailing slash.
    QString baseUrl() const;

    // Clears scripted replies, acks, namespace rejections, paused pings, a stopped socket server and all
    // records.
    void reset();

    // Scripted HTTP replies. `reply` may hold: status, json | text | base64, contentType, headers (object),
    // delayMs, truncate (announce a longer body, then close), chunked, once (queued ahead of the standing
    // reply), prefix (match every path that starts with `path`). Method "ANY" matches every method.
    void setReply(const QString& method, const QString& path, Json reply);
    void setJsonReply(const QString& path, const Json& body, int status = 200);
    // Serves the files under `dir` for GETs below `prefix` when no reply is scripted.
    void serveStatic(const QString& prefix, const QString& dir);

    // Everything received so far: {"http": [...], "sockets": [...], "handshakes": [...]}.
    Json records();
    Json httpRecords() { return records()["http"]; }
    Json socketRecords() { return records()["sockets"]; }

    // Socket.IO scripting; an empty socketId addresses every live socket of the namespace. Each returns how
    // many sockets (or, for rawFrame, connections) it reached.
    int emitEvent(const QString& ns, const QString& event, const Json& args, const QString& socketId = {},
                  bool withAck = false);
    // A text frame written straight to the websocket, unparsed (Engine.IO type digit included).
    int rawFrame(const QString& ns, const QString& frame, const QString& socketId = {});
    int rawBinaryFrame(const QString& ns, const QByteArray& bytes, const QString& socketId = {});
    // Server-side disconnect of the namespace socket; `closeConnection` closes the whole Engine.IO
    // connection; dropTransport() kills the TCP connection without a close handshake instead.
    int disconnectSocket(const QString& ns, const QString& socketId = {}, bool closeConnection = false);
    int dropTransport(const QString& ns, const QString& socketId = {});
    void setAck(const QString& ns, const QString& event, const Json& args, int delayMs = 0);
    // Refuses CONNECT to the namespace with a connect_error carrying `message` (and `data` when not null).
    void rejectNamespace(const QString& ns, const QString& message, const Json& data = nullptr);
    void acceptNamespace(const QString& ns);
    // Ping timing of connections opened from now on.
    void setPingTiming(int intervalMs, int timeoutMs);
    // While paused the server sends no pings and does not time clients out itself.
    void setPingsPaused(bool paused);
    // Down: every Engine.IO connection is dropped and every handshake refused until up again (or after
    // upAfterMs when >= 0).
    void setSocketsDown(bool down, int upAfterMs = -1);

    // Raw control call: POST when body is not null, else GET. Returns the peer's JSON answer.
    Json control(const QString& path, const Json& body = nullptr);

private:
    QProcess m_process;
    QNetworkAccessManager m_network;
    quint16 m_port{0};
    bool m_tls{false};
    QString m_error;
};
