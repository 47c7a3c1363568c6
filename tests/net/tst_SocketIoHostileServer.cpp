/*
 * Each test starts its own scripted server, points a SocketIoManager at its url and opens the "/"
 * socket. The handshake arguments and the callback given to the server set the misbehaviour; the
 * callback receives the TCP socket and writes raw Engine.IO frames to it. Event handlers record
 * into locals of the test, which are checked once a last event, a close or a fixed wait shows how
 * the client coped. The _data functions supply the rows, fetched by column name.
 */
#include "HostileEngineServer.h"
#include "net/SocketIoManager.h"
#include "net/SocketIoSocket.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

using Args = net::SocketIoSocket::Args;

// The Socket.IO client against an Engine.IO server that misbehaves on purpose: floods, handshakes with
// absurd ping timing or payload limits.
class TestSocketIoHostileServer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void floodKeepsTheEventLoopTurning_data();
    void floodKeepsTheEventLoopTurning();
    void announcedPingTimingIsBounded_data();
    void announcedPingTimingIsBounded();
    void announcedPayloadLimitOnlyLowersOurs_data();
    void announcedPayloadLimitOnlyLowersOurs();
};

void TestSocketIoHostileServer::floodKeepsTheEventLoopTurning_data() {
    QTest::addColumn<QByteArray>("message");
    // "2" is a bare Engine.IO ping, which the client answers with "3". In the next row "42" is an
    // Engine.IO message (4) that carries a Socket.IO event (2).
    QTest::newRow("pings") << QByteArray("2");
    QTest::newRow("events") << QByteArray(R"(42["tick",1])");
}

// The burst goes out in one write right after the join; the client hands it over a batch per turn, so a
// timer keeps firing, and answers a burst of pings with a few pongs, not one each.
void TestSocketIoHostileServer::floodKeepsTheEventLoopTurning() {
    QFETCH(QByteArray, message);
    constexpr int Burst = 100000;
    HostileEngineServer server(HostileEngineServer::handshake(25000, 20000), [&](QTcpSocket* socket, auto&) {
        QByteArray burst;
        for (int i = 0; i < Burst; ++i)
            burst += HostileEngineServer::frame(message);
        // "done" travels last in the same ordered stream, so its arrival proves that the client
        // has worked through the whole flood.
        socket->write(burst + HostileEngineServer::frame(R"(42["done"])"));
    });
    net::SocketIoManager manager(server.url());
    net::SocketIoSocket* socket = manager.socket(QStringLiteral("/"));
    int turns = 0;
    QTimer turn;
    // A zero interval fires once per pass of the event loop, so turns stands still while the
    // client handles one batch.
    turn.setInterval(0);
    connect(&turn, &QTimer::timeout, [&] { ++turns; });
    turn.start();
    std::vector<int> tickTurns;
    bool done = false;
    socket->on(QStringLiteral("tick"), [&](const Args&) { tickTurns.push_back(turns); });
    socket->on(QStringLiteral("done"), [&](const Args&) { done = true; });
    socket->open();
    QTRY_VERIFY_WITH_TIMEOUT(done, 60000);
    QCOMPARE(manager.state(), net::SocketIoManager::State::Open);
    int most = 0;
    // Measures the longest run of equal turn numbers, which is the largest batch. Turns {3, 3, 3,
    // 5} give runs of 3 and 1, so most becomes 3. The inner loop steps at least once, since the
    // first entry of a run equals itself.
    for (size_t i = 0; i < tickTurns.size();) {
        const size_t start = i;
        while (i < tickTurns.size() && tickTurns[i] == tickTurns[start])
            ++i;
        most = std::max(most, int(i - start));
    }
    QVERIFY2(most <= Burst / 10, qPrintable(QStringLiteral("%1 events in one turn").arg(most)));
    // Pings raise no "tick", so tickTurns stays empty in that row and the number of pongs is what
    // counts: at least one, at most 10000 for 100000 pings.
    if (message == "2") {
        QTRY_VERIFY(server.count("3") > 0);
        QVERIFY2(server.count("3") <= Burst / 10,
                 qPrintable(QStringLiteral("%1 pongs").arg(server.count("3"))));
    } else {
        // Batching may delay events but must not lose or repeat one.
        QCOMPARE(int(tickTurns.size()), Burst);
    }
}

void TestSocketIoHostileServer::announcedPingTimingIsBounded_data() {
    QTest::addColumn<int>("announcedMs");
    QTest::addColumn<int>("boundMs");
    QTest::addColumn<bool>("serverPings");
    // Whether the client is expected to give the connection up.
    QTest::addColumn<bool>("lost");
    // The upper bound is lowered here so the test need not wait a minute for a dead server.
    QTest::newRow("an hour, silent server found dead") << 3600000 << 200 << false << true;
    // Zero is raised to 1000 ms, while the server pings every 100 ms.
    QTest::newRow("zero, live server kept") << 0 << 1000 << true << false;
}

void TestSocketIoHostileServer::announcedPingTimingIsBounded() {
    QFETCH(int, announcedMs);
    QFETCH(int, boundMs);
    QFETCH(bool, serverPings);
    QFETCH(bool, lost);
    HostileEngineServer server(HostileEngineServer::handshake(announcedMs, announcedMs),
                               [&](QTcpSocket* socket, auto&) {
                                   if (!serverPings)
                                       return;
                                   // Parented to the socket, so the pings stop when the
                                   // connection's socket is destroyed.
                                   auto* pings = new QTimer(socket);
                                   connect(pings, &QTimer::timeout, socket,
                                           [socket] { socket->write(HostileEngineServer::frame("2")); });
                                   pings->start(100);
                               });
    // Both values are announced out of bounds, so one warning is expected for each. QtTest fails
    // the test if an expected message never comes, which makes this a check as well as a filter.
    for (const char* name : {"pingInterval", "pingTimeout"})
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression(QStringLiteral("the server's %1 of %2 ms is out of bounds; using %3 ms")
                                   .arg(QLatin1String(name))
                                   .arg(announcedMs)
                                   .arg(boundMs)));
    net::SocketIoOptions options;
    // Without this a lost connection could be followed by another, and closed might count more
    // than one.
    options.reconnection = false;
    // Keeps the lower bound from exceeding the upper one. A bound of 200 gives the range 200 to
    // 200 and a bound of 1000 gives 1000 to 1000, so the value used is boundMs in both rows.
    options.minPingMs = std::min(boundMs, 1000);
    options.maxPingMs = boundMs;
    net::SocketIoManager manager(server.url(), options);
    QSignalSpy closed(&manager, &net::SocketIoManager::closed);
    net::SocketIoSocket* socket = manager.socket(QStringLiteral("/"));
    socket->open();
    QTRY_VERIFY_WITH_TIMEOUT(socket->isConnected(), 10000);
    if (lost) {
        QTRY_COMPARE_WITH_TIMEOUT(closed.size(), 1, 10000);
        QCOMPARE(closed.at(0).at(0).toString(), QStringLiteral("ping timeout"));
    } else {
        // Unbounded, a timeout of zero would drop the connection at once.
        QTest::qWait(500);
        QCOMPARE(closed.size(), 0);
        QVERIFY(server.count("3") > 0);
    }
}

void TestSocketIoHostileServer::announcedPayloadLimitOnlyLowersOurs_data() {
    QTest::addColumn<qint64>("announced");
    QTest::addColumn<int>("eventBytes");
    QTest::addColumn<bool>("taken");
    // The size lies below the announced limit and is still refused, so the client's own limit must
    // be what applies.
    QTest::newRow("16 MiB announced, 1.5 MB sent") << qint64(16 * 1024 * 1024) << 1500000 << false;
    QTest::newRow("ours, 900 KB sent") << qint64(1000000) << 900000 << true;
    QTest::newRow("100 bytes announced, 200 sent") << qint64(100) << 200 << false;
}

// An event above the limit is dropped and logged; the connection and the events after it carry on.
void TestSocketIoHostileServer::announcedPayloadLimitOnlyLowersOurs() {
    QFETCH(qint64, announced);
    QFETCH(int, eventBytes);
    QFETCH(bool, taken);
    HostileEngineServer server(
        HostileEngineServer::handshake(25000, 20000, announced), [&](QTcpSocket* socket, auto&) {
            // The opening is 10 bytes and the closing quote and bracket are 2, so the filler
            // brings the text to exactly eventBytes: for 200, 188 times 'x'. The warning below
            // names that same number, Engine.IO type digit included.
            const QByteArray big = R"(42["big",")";
            socket->write(
                HostileEngineServer::frame(big + QByteArray(eventBytes - big.size() - 2, 'x') + "\"]") +
                HostileEngineServer::frame(R"(42["ok"])"));
        });
    if (!taken)
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("dropped a frame of %1 bytes").arg(eventBytes)));
    net::SocketIoManager manager(server.url());
    net::SocketIoSocket* socket = manager.socket(QStringLiteral("/"));
    bool big = false;
    bool ok = false;
    socket->on(QStringLiteral("big"), [&](const Args&) { big = true; });
    socket->on(QStringLiteral("ok"), [&](const Args&) { ok = true; });
    socket->open();
    // "ok" follows the big event on the wire, so the fate of the big one is settled by now. At 8
    // bytes it fits even the limit of 100.
    QTRY_VERIFY_WITH_TIMEOUT(ok, 20000);
    QCOMPARE(big, taken);
    QVERIFY(socket->isConnected());
}

QTEST_GUILESS_MAIN(TestSocketIoHostileServer)
#include "tst_SocketIoHostileServer.moc"
