#pragma once

#include <QObject>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

namespace core {

// Connectivity judged by whether one host takes a TCP connection, tried every second (a try that takes
// longer than that counts as a failure). For a client pointed at a known server, such as a desktop run
// against a test server, where the device's own report says nothing about that server. Counts as
// reachable until the first try fails.
class HostReachability : public QObject {
public:
    static constexpr int intervalMilliseconds = 1000;

    HostReachability(const QUrl& host, QObject* parent = nullptr);

    bool reachable() const { return m_reachable; }

private:
    void tryHost();

    QString m_host;
    quint16 m_port = 0;
    QTcpSocket m_socket;
    QTimer m_timer;
    bool m_reachable = true;
};

} // namespace core
