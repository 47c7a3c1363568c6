#pragma once

#include "HttpResponseParser.h"

#include <QObject>
#include <QString>

class QTcpSocket;

namespace net {

// One keep-alive HTTP/1.1 connection (plain or TLS with certificate verification) carrying one request at
// a time. Used by HttpClient; nothing else holds one.
class HttpConnection : public QObject {
    Q_OBJECT

public:
    HttpConnection(bool tls, const QString& host, quint16 port, QObject* parent = nullptr);
    ~HttpConnection() override;

    // Writes a complete request (head and body), connecting first when needed.
    void send(const QByteArray& request);
    // Closes the socket; no signal follows.
    void abort();

    // Connected and waiting for a request.
    bool isIdle() const;
    // Has carried a response before this request: a server may have closed it meanwhile.
    bool isReused() const { return m_served > 1; }
    const HttpResponseParser& response() const { return m_parser; }

Q_SIGNALS:
    void progress(qint64 received, qint64 total);
    // The response is complete (response().done()).
    void finished();
    void failed(const QString& message);
    // The server closed the connection while it was idle.
    void closedWhileIdle();

private:
    void onConnected();
    void onReadyRead();
    void onDisconnected();
    void onError();
    void fail(const QString& message);

    QTcpSocket* m_socket{nullptr};
    QString m_host;
    quint16 m_port{0};
    bool m_tls{false};
    HttpResponseParser m_parser;
    QByteArray m_pending;
    bool m_busy{false};
    int m_served{0};
};

} // namespace net
