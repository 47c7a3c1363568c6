/*
 * Opens a TCP connection to the host on each timer tick and drops it as soon as the outcome is
 * known.
 */
#include "core/scenes/HostReachability.h"

namespace core {

HostReachability::HostReachability(const QUrl& host, QObject* parent)
    : QObject(parent), m_host(host.host()),
      m_port(quint16(
          host.port(host.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80))) {
    connect(&m_socket, &QTcpSocket::connected, this, [this] {
        m_reachable = true;
        // Back to unconnected, or the next tick would count this try as overdue.
        m_socket.abort();
    });
    connect(&m_socket, &QTcpSocket::errorOccurred, this, [this] {
        m_reachable = false;
        m_socket.abort();
    });
    connect(&m_timer, &QTimer::timeout, this, &HostReachability::tryHost);
    m_timer.start(intervalMilliseconds);
    tryHost();
}

void HostReachability::tryHost() {
    // A try still under way after a whole interval is as good as refused.
    if (m_socket.state() != QAbstractSocket::UnconnectedState) {
        m_socket.abort();
        m_reachable = false;
    }
    m_socket.connectToHost(m_host, m_port);
}

} // namespace core
