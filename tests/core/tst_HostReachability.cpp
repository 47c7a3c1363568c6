/*
 * Closes a local server and opens it again on the same port, waiting at each step until the
 * reachability object reports the change.
 */
#include "core/scenes/HostReachability.h"
#include "support/EventWait.h"

#include <QTcpServer>
#include <QTest>

// Connectivity by whether one host takes a connection: lost when the port refuses, back when it listens.
class TestHostReachability : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void followsTheHostGoingAwayAndComingBack() {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        // The system picked a free port for the first listen; keeping its number lets the second
        // listen reopen the address already given to the host object.
        const quint16 port = server.serverPort();
        core::HostReachability host(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port)));
        QTRY_VERIFY_WITH_TIMEOUT(host.reachable(), support::EventWaitMs);

        server.close();
        QTRY_VERIFY_WITH_TIMEOUT(!host.reachable(), support::EventWaitMs);
        QVERIFY(server.listen(QHostAddress::LocalHost, port));
        QTRY_VERIFY_WITH_TIMEOUT(host.reachable(), support::EventWaitMs);
    }
};

QTEST_GUILESS_MAIN(TestHostReachability)
#include "tst_HostReachability.moc"
