/*
 * Carries one request at a time over a TCP or TLS socket that can be reused between requests.
 * send() writes at once on a ready socket, or parks the bytes in m_pending until onConnected();
 * onReadyRead() then feeds the parser until the reply is done. An exchange ends in finished() or
 * failed(), while a close between requests gives closedWhileIdle().
 */
#include "HttpConnection.h"

#include <QSslSocket>
#include <QTcpSocket>

namespace net {

HttpConnection::HttpConnection(bool tls, const QString& host, quint16 port, QObject* parent)
    : QObject(parent), m_host(host), m_port(port), m_tls(tls) {
    m_socket = tls ? new QSslSocket(this) : new QTcpSocket(this);
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // With TLS the signal to wait for is encrypted(): connected() comes before the handshake, too
    // early to write the request.
    if (tls)
        connect(static_cast<QSslSocket*>(m_socket), &QSslSocket::encrypted, this,
                &HttpConnection::onConnected);
    else
        connect(m_socket, &QTcpSocket::connected, this, &HttpConnection::onConnected);
    connect(m_socket, &QTcpSocket::readyRead, this, &HttpConnection::onReadyRead);
    connect(m_socket, &QTcpSocket::disconnected, this, &HttpConnection::onDisconnected);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &HttpConnection::onError);
}

HttpConnection::~HttpConnection() {
    abort();
}

bool HttpConnection::isIdle() const {
    return !m_busy && m_pending.isEmpty() && m_socket->state() == QAbstractSocket::ConnectedState;
}

// Resets the parser, so the previous reply must be finished with. If the socket is still
// connecting, the request just waits in m_pending.
void HttpConnection::send(const QByteArray& request) {
    m_parser.reset();
    m_busy = true;
    ++m_served;
    if (m_socket->state() == QAbstractSocket::ConnectedState &&
        (!m_tls || static_cast<QSslSocket*>(m_socket)->isEncrypted())) {
        m_socket->write(request);
        return;
    }
    m_pending = request;
    if (m_socket->state() == QAbstractSocket::UnconnectedState) {
        if (m_tls)
            static_cast<QSslSocket*>(m_socket)->connectToHostEncrypted(m_host, m_port);
        else
            m_socket->connectToHost(m_host, m_port);
    }
}

// Final for this object: the socket's signals are cut off, so a later send() would get no answer.
// Cutting them first also keeps the close from being reported.
void HttpConnection::abort() {
    m_busy = false;
    m_pending.clear();
    m_socket->disconnect(this);
    m_socket->abort();
}

void HttpConnection::onConnected() {
    if (!m_pending.isEmpty()) {
        m_socket->write(m_pending);
        m_pending.clear();
    }
}

void HttpConnection::onReadyRead() {
    const QByteArray data = m_socket->readAll();
    if (!m_busy) { // bytes nobody asked for: the stream is out of step, so the connection goes
        abort();
        Q_EMIT closedWhileIdle();
        return;
    }
    m_parser.feed(data.constData(), data.size());
    if (m_parser.failed()) {
        fail(m_parser.error());
        return;
    }
    if (m_parser.state() == HttpResponseParser::State::Body || m_parser.done())
        Q_EMIT progress(m_parser.body().size(), m_parser.expectedSize());
    if (m_parser.done()) {
        // Cleared before finished(), so a slot can send the next request at once.
        m_busy = false;
        if (!m_parser.keepAlive())
            abort();
        Q_EMIT finished();
    }
}

void HttpConnection::onDisconnected() {
    if (!m_busy) {
        Q_EMIT closedWhileIdle();
        return;
    }
    // The close itself may mark the end of a body without a length; otherwise the reply was cut
    // short.
    m_parser.closed();
    if (m_parser.done()) {
        m_busy = false;
        Q_EMIT finished();
    } else {
        fail(m_parser.error());
    }
}

void HttpConnection::onError() {
    if (m_socket->error() == QAbstractSocket::RemoteHostClosedError)
        return; // handled by onDisconnected, which may complete a body that runs to the close
    if (m_busy)
        fail(m_socket->errorString());
    else
        Q_EMIT closedWhileIdle();
}

void HttpConnection::fail(const QString& message) {
    abort();
    Q_EMIT failed(message);
}

} // namespace net
