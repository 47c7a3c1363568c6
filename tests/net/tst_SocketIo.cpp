/*
 * Runs net::SocketIoManager and its namespace sockets against the server in PeerProcess and checks
 * both ends: signals and callbacks on the client, and the records the peer keeps of what it
 * received. One peer serves the whole run and is reset before each test, while each test builds
 * its own manager. A typical test configures the peer, builds the manager, joins a namespace,
 * causes one event and waits for its effect. The waits run the Qt event loop that the client's
 * timers and connection depend on, so asynchronous outcomes are polled rather than checked at
 * once.
 */
#include "PeerProcess.h"
#include "net/SocketIoManager.h"
#include "net/SocketIoSocket.h"
#include "support/EventWait.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

#include <memory>

using Json = PeerProcess::Json;
using Args = net::SocketIoSocket::Args;

namespace {

// Gives a JSON string without its quotes and other values as their dump, so a field compares the
// same whether the server recorded it as text or as a number.
std::string str(const Json& j) {
    return j.is_string() ? j.get<std::string>() : j.dump();
}

// Every record the peer holds for a namespace, oldest first.
std::vector<Json> socketsOf(const Json& sockets, const std::string& nsp) {
    // Copies the matches, so the result outlives a temporary passed in. It is empty when the
    // namespace has no record yet, and at(0) on it then throws, which is why callers first wait
    // for a record or a completed join.
    std::vector<Json> out;
    for (const auto& s : sockets)
        if (s["namespace"] == nsp)
            out.push_back(s);
    return out;
}

} // namespace

// The Socket.IO client against the reference server in the stand-in peer.
class TestSocketIo : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A peer that does not start fails here, and Qt Test then runs none of the test functions.
    void initTestCase() { QVERIFY2(m_peer.start(), qPrintable(m_peer.lastError())); }
    // Runs before each test function and each data row. The tests count the peer's records and
    // index them from 0, which relies on a peer that starts fresh.
    void init() { m_peer.reset(); }
    void cleanup() { m_manager.reset(); }

    void connectsToANamespace();
    void sendsAuthAndQuery();
    void receivesTextAndJsonEvents_data();
    void receivesTextAndJsonEvents();
    void emitsKeepKeyOrderOnTheWire();
    void emitsBeforeConnectAreSentInOrderOnConnect();
    void ackRoundTrip();
    void ackTimesOutOrFailsOnDisconnect();
    void eachAckTimesOutAtItsOwnDeadline();
    void defaultAckTimeoutComesFromTheOptions();
    void callbacksOfAGoneOwnerAreDropped();
    void unconfirmedNamespaceFailsAndDropsItsBuffer();
    void lateConfirmationIsAnsweredWithADisconnect();
    void fullSendBufferRefusesEmits();
    void twoNamespacesShareOneConnection();
    void reconnectsOnTheBackoffScheduleAndRejoins();
    void serverDisconnectStopsReconnection();
    void serverDisconnectOfOneNamespaceKeepsTheOther();
    void silentServerIsDetectedByPingTimeout();
    void rejectedNamespaceGetsConnectError();
    void refusedConnectionWithoutReconnectionStops();
    void silentHandshakeTimesOut();
    void clientCloseLeavesTheNamespace();
    void fragmentedMessagesAndPingsAreHandled();
    void serverClosingTheConnectionIsReconnected();
    void malformedFramesAreSurvived_data();
    void malformedFramesAreSurvived();

private:
    net::SocketIoManager& makeManager(net::SocketIoOptions options = {}) {
        m_manager = std::make_unique<net::SocketIoManager>(m_peer.baseUrl(), std::move(options));
        return *m_manager;
    }

    // Joins a namespace and waits for the server's CONNECT.
    net::SocketIoSocket* join(const QString& nsp) {
        // Needs makeManager() to have run. The result is nullptr when the namespace is not
        // connected in time, so callers must check it before use.
        net::SocketIoSocket* socket = m_manager->socket(nsp);
        socket->open();
        if (!QTest::qWaitFor([&] { return socket->isConnected(); }, support::EventWaitMs))
            return nullptr;
        return socket;
    }

    // Declared before m_manager and therefore destroyed after it, so the client goes away while
    // its server still exists.
    PeerProcess m_peer;
    std::unique_ptr<net::SocketIoManager> m_manager;
};

void TestSocketIo::connectsToANamespace() {
    makeManager();
    net::SocketIoSocket* socket = join("/rummy");
    QVERIFY(socket);
    const auto records = socketsOf(m_peer.socketRecords(), "/rummy");
    QCOMPARE(records.size(), size_t(1));
    QCOMPARE(QString::fromStdString(str(records[0]["id"])), socket->id());
    // The opening query asks for Engine.IO protocol 4 directly over websocket, with no
    // long-polling first.
    QCOMPARE(str(records[0]["query"]["EIO"]), std::string("4"));
    QCOMPARE(str(records[0]["query"]["transport"]), std::string("websocket"));
    QVERIFY(records[0]["auth"].empty());
    QVERIFY(!m_manager->sessionId().isEmpty());
}

void TestSocketIo::sendsAuthAndQuery() {
    net::SocketIoOptions options;
    options.auth = {{"token", "abc"}, {"n", 1}};
    // The space, plus and ampersand need percent-encoding: sent raw, the plus would read back as a
    // space and the ampersand would cut the value short.
    options.query = {{"room", "a b+c&d"}};
    makeManager(options);
    QVERIFY(join("/ludo_old"));
    const Json rec = socketsOf(m_peer.socketRecords(), "/ludo_old").at(0);
    QCOMPARE(str(rec["auth"]["token"]), std::string("abc"));
    QCOMPARE(rec["auth"]["n"].get<int>(), 1);
    QCOMPARE(str(rec["query"]["room"]), std::string("a b+c&d"));
}

void TestSocketIo::receivesTextAndJsonEvents_data() {
    QTest::addColumn<QString>("payload");
    QTest::addColumn<QString>("expected");
    // One letter per argument, checked by the switch in the test: s text, i and y integer, f real,
    // o object. For [1,1.0,-2,3.25,0] that is ifify.
    QTest::addColumn<QString>("kinds");
    QTest::newRow("text") << R"(["timer","15"])"
                          << R"(["15"])"
                          << "s";
    QTest::newRow("integers and reals") << R"(["n",1,1.0,-2,3.25,0])"
                                        << R"([1,1.0,-2,3.25,0])"
                                        << "ifify";
    QTest::newRow("object member order") << R"(["status",{"z":1,"a":[true,null],"m":"x"}])"
                                         << R"([{"z":1,"a":[true,null],"m":"x"}])"
                                         << "o";
    QTest::newRow("no arguments") << R"(["Blast"])"
                                  << "[]"
                                  << "";
    QTest::newRow("unicode text") << R"(["m","\u20b9 ok"])"
                                  << R"(["₹ ok"])"
                                  << "s";
}

void TestSocketIo::receivesTextAndJsonEvents() {
    QFETCH(QString, payload);
    QFETCH(QString, expected);
    QFETCH(QString, kinds);
    makeManager();
    net::SocketIoSocket* socket = join("/round");
    QVERIFY(socket);
    std::optional<Args> got;
    // The first array element is the event name and the handler gets the rest: for ["timer","15"]
    // it is registered on timer and receives ["15"].
    const std::string event = Json::parse(payload.toStdString())[0].get<std::string>();
    socket->on(QString::fromStdString(event), [&](const Args& args) { got = args; });
    // 4 is the Engine.IO message type and 2 the Socket.IO event type, followed by the namespace
    // and a comma. The expected 1 stands for the one socket joined to /round.
    QCOMPARE(m_peer.rawFrame("/round", "42/round," + payload), 1);
    QTRY_VERIFY_WITH_TIMEOUT(got.has_value(), support::EventWaitMs);
    QCOMPARE(QString::fromStdString(Json(*got).dump()),
             QString::fromStdString(Json::parse(expected.toStdString()).dump()));
    QCOMPARE(got->size(), size_t(kinds.size()));
    for (size_t i = 0; i < got->size(); ++i) {
        const Json& arg = (*got)[i];
        switch (kinds[int(i)].toLatin1()) {
        case 's':
            QVERIFY(arg.is_string());
            break;
        case 'i':
            QVERIFY(arg.is_number_integer());
            break;
        case 'y':
            QVERIFY(arg.is_number_integer());
            break;
        case 'f':
            QVERIFY(arg.is_number_float());
            break;
        case 'o':
            QVERIFY(arg.is_object());
            break;
        }
    }
}

void TestSocketIo::emitsKeepKeyOrderOnTheWire() {
    makeManager();
    net::SocketIoSocket* socket = join("/rummy");
    QVERIFY(socket);
    // The keys are assigned in an order that is not alphabetical: user_id, token, card, json,
    // amount. Sorting anywhere on the way would change the raw text compared below.
    Json card = Json::object();
    card["user_id"] = "5";
    card["token"] = "t";
    card["card"] = "BP7";
    card["json"] = nullptr;
    card["amount"] = 10.5;
    socket->emitEvent("drop-card", card);
    socket->emitEvent("Game", "Game");
    QTRY_COMPARE_WITH_TIMEOUT(socketsOf(m_peer.socketRecords(), "/rummy").at(0)["emits"].size(), size_t(2),
                              support::EventWaitMs);
    const Json emits = socketsOf(m_peer.socketRecords(), "/rummy").at(0)["emits"];
    // raw is the packet without the leading 4 of the Engine.IO message. Comparing the whole text
    // also shows that null and 10.5 go out unchanged.
    QCOMPARE(
        str(emits[0]["raw"]),
        std::string(
            R"(2/rummy,["drop-card",{"user_id":"5","token":"t","card":"BP7","json":null,"amount":10.5}])"));
    QCOMPARE(str(emits[1]["raw"]), std::string(R"(2/rummy,["Game","Game"])"));
}

void TestSocketIo::emitsBeforeConnectAreSentInOrderOnConnect() {
    makeManager();
    // join() is of no use here because it opens the socket at once; these two emits have to be
    // made before open() and wait in the send buffer.
    net::SocketIoSocket* socket = m_manager->socket("/aviator");
    socket->emitEvent("first", "1");
    socket->emitEvent("second", "2");
    socket->open();
    QTRY_COMPARE_WITH_TIMEOUT(socketsOf(m_peer.socketRecords(), "/aviator").size(), size_t(1),
                              support::EventWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(socketsOf(m_peer.socketRecords(), "/aviator").at(0)["emits"].size(), size_t(2),
                              support::EventWaitMs);
    const Json emits = socketsOf(m_peer.socketRecords(), "/aviator").at(0)["emits"];
    QCOMPARE(str(emits[0]["event"]), std::string("first"));
    QCOMPARE(str(emits[1]["event"]), std::string("second"));
}

void TestSocketIo::ackRoundTrip() {
    // The canned answer is in place before the emit. It has two elements, so the callback should
    // get two arguments: an object and a text.
    m_peer.setAck("/ludo_old", "get-table", Json::array({Json{{"code", 200}, {"seat", 2}}, "ok"}));
    makeManager();
    net::SocketIoSocket* socket = join("/ludo_old");
    QVERIFY(socket);
    // The outer optional says whether the callback ran, the inner one whether an answer came. An
    // empty outer means no call yet; a set outer with an empty inner means the ack failed.
    std::optional<std::optional<Args>> answer;
    socket->emitWithAck("get-table", {Json{{"table", "7"}}},
                        [&](const std::optional<Args>& args) { answer = args; });
    QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), support::EventWaitMs);
    QVERIFY(answer->has_value());
    QCOMPARE((**answer).size(), size_t(2));
    QCOMPARE((**answer)[0]["seat"].get<int>(), 2);
    QCOMPARE(str((**answer)[1]), std::string("ok"));
    const Json sent = socketsOf(m_peer.socketRecords(), "/ludo_old").at(0)["emits"][0];
    QVERIFY(sent["withAck"].get<bool>());
}

void TestSocketIo::ackTimesOutOrFailsOnDisconnect() {
    makeManager();
    net::SocketIoSocket* socket = join("/ludo_old");
    QVERIFY(socket);
    std::optional<std::optional<Args>> timedOut;
    std::optional<std::optional<Args>> dropped;
    // Nothing on the peer answers this event. The first emit gives up after 100 ms; the second
    // passes 0, which sets no deadline, so only the lost connection can end it.
    socket->emitWithAck(
        "unanswered", {}, [&](const std::optional<Args>& a) { timedOut = a; }, 100);
    socket->emitWithAck(
        "unanswered", {}, [&](const std::optional<Args>& a) { dropped = a; }, 0);
    QTRY_VERIFY_WITH_TIMEOUT(timedOut.has_value(), support::EventWaitMs);
    QVERIFY(!timedOut->has_value());
    QVERIFY(!dropped.has_value());
    // Ends the connection from the server side; the pending ack must fail instead of waiting for a
    // reconnection.
    QCOMPARE(m_peer.dropTransport("/ludo_old"), 1);
    QTRY_VERIFY_WITH_TIMEOUT(dropped.has_value(), support::EventWaitMs);
    QVERIFY(!dropped->has_value());
}

// Acks share one timer: a later emit with a shorter timeout still expires first, and the timer goes on to
// the next deadline after it.
void TestSocketIo::eachAckTimesOutAtItsOwnDeadline() {
    makeManager();
    net::SocketIoSocket* socket = join("/ludo_old");
    QVERIFY(socket);
    std::optional<std::optional<Args>> patient, quick, later;
    // Ten minutes: made first, this ack would hold up the two later ones if the shared timer
    // stayed at its deadline.
    socket->emitWithAck(
        "unanswered", {}, [&](const std::optional<Args>& a) { patient = a; }, 600000);
    socket->emitWithAck(
        "unanswered", {}, [&](const std::optional<Args>& a) { quick = a; }, 100);
    socket->emitWithAck(
        "unanswered", {}, [&](const std::optional<Args>& a) { later = a; }, 300);
    // quick is due at 100 ms and later at 300 ms; later only expires if the timer is set again
    // after quick.
    QTRY_VERIFY_WITH_TIMEOUT(quick.has_value() && later.has_value(), support::EventWaitMs);
    QVERIFY(!quick->has_value());
    QVERIFY(!later->has_value());
    QVERIFY(!patient.has_value());
    QVERIFY(socket->isConnected());
}

void TestSocketIo::defaultAckTimeoutComesFromTheOptions() {
    net::SocketIoOptions options;
    options.ackTimeoutMs = 100;
    makeManager(options);
    net::SocketIoSocket* socket = join("/ludo_old");
    QVERIFY(socket);
    std::optional<std::optional<Args>> answer;
    // No timeout argument, unlike the tests above, so the 100 ms from the options applies.
    socket->emitWithAck("unanswered", {}, [&](const std::optional<Args>& a) { answer = a; });
    QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), support::EventWaitMs);
    QVERIFY(!answer->has_value());
    QVERIFY(socket->isConnected());
}

void TestSocketIo::callbacksOfAGoneOwnerAreDropped() {
    m_peer.setAck("/rummy", "bet", Json::array({"accepted"}), 100);
    makeManager();
    net::SocketIoSocket* socket = join("/rummy");
    QVERIFY(socket);
    // The owners are plain tokens: a callback is tied to the lifetime of the shared_ptr it is
    // registered with, not to the value in it. The socket must not keep a strong reference, or
    // gone.reset() would not end that owner.
    auto gone = std::make_shared<char>();
    auto kept = std::make_shared<char>();
    int goneCalls = 0;
    int keptCalls = 0;
    socket->on("push", gone, [&](const Args&) { ++goneCalls; });
    socket->on("push", kept, [&](const Args&) { ++keptCalls; });
    socket->emitWithAck("bet", {}, gone, [&](const std::optional<Args>&) { ++goneCalls; });
    std::optional<std::optional<Args>> keptAnswer;
    socket->emitWithAck("bet", {}, kept, [&](const std::optional<Args>& a) { keptAnswer = a; });
    // At this point one handler and one pending ack belong to gone, and both must be discarded
    // without a call.
    gone.reset();

    QCOMPARE(m_peer.emitEvent("/rummy", "push", Json::array()), 1);
    QTRY_COMPARE_WITH_TIMEOUT(keptCalls, 1, support::EventWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(keptAnswer.has_value(), support::EventWaitMs);
    QVERIFY(keptAnswer->has_value());
    // Both acks were answered on one connection, in order: the dropped one has arrived too.
    const Json emits = socketsOf(m_peer.socketRecords(), "/rummy").at(0)["emits"];
    QCOMPARE(emits.size(), size_t(2));
    QVERIFY(!emits[0]["acked"].is_null());

    // A new owner of the same event is called; the gone one stays dropped.
    auto next = std::make_shared<char>();
    int nextCalls = 0;
    socket->on("push", next, [&](const Args&) { ++nextCalls; });
    QCOMPARE(m_peer.emitEvent("/rummy", "push", Json::array()), 1);
    QTRY_COMPARE_WITH_TIMEOUT(nextCalls, 1, support::EventWaitMs);
    QCOMPARE(keptCalls, 2);
    QCOMPARE(goneCalls, 0);
}

void TestSocketIo::unconfirmedNamespaceFailsAndDropsItsBuffer() {
    // The peer holds back the confirmation of /held, so the client gets neither a CONNECT nor an
    // error and its own 150 ms timeout decides.
    m_peer.control("/hold", Json{{"namespace", "/held"}});
    net::SocketIoOptions options;
    options.namespaceTimeoutMs = 150;
    makeManager(options);
    net::SocketIoSocket* socket = m_manager->socket("/held");
    std::optional<Args> viaHandler;
    socket->on("connect_error", [&](const Args& args) { viaHandler = args; });
    std::optional<std::optional<Args>> answer;
    QVERIFY(socket->emitEvent("first", "1"));
    // A timeout of 0 rules out the ack's own deadline; the failure expected below can only come
    // from the namespace being given up.
    QVERIFY(socket->emitWithAck(
        "bet", {}, [&](const std::optional<Args>& a) { answer = a; }, 0));
    socket->open();
    QTRY_VERIFY_WITH_TIMEOUT(viaHandler.has_value(), support::EventWaitMs);
    QCOMPARE(str((*viaHandler)[0]["message"]),
             std::string("namespace /held was not confirmed within 150 ms"));
    QVERIFY(answer.has_value());
    QVERIFY(!answer->has_value());
    QVERIFY(!socket->isActive());
    // With its one namespace inactive, the manager has nothing left to keep the connection for and
    // closes it.
    QTRY_COMPARE_WITH_TIMEOUT(m_manager->state(), net::SocketIoManager::State::Closed, support::EventWaitMs);

    // Joined again once the server confirms: the dropped emits are not sent.
    m_peer.reset();
    socket->open();
    QTRY_VERIFY_WITH_TIMEOUT(socket->isConnected(), support::EventWaitMs);
    // second is the only emit the server may see. If first and bet were still buffered, they would
    // be sent on connect and first would lead the record.
    QVERIFY(socket->emitEvent("second", "2"));
    QTRY_COMPARE_WITH_TIMEOUT(socketsOf(m_peer.socketRecords(), "/held").at(0)["emits"].size(), size_t(1),
                              support::EventWaitMs);
    QCOMPARE(str(socketsOf(m_peer.socketRecords(), "/held").at(0)["emits"][0]["event"]),
             std::string("second"));
}

void TestSocketIo::lateConfirmationIsAnsweredWithADisconnect() {
    // A timeout the namespace that is not held meets on a loaded machine, and a confirmation long after it,
    // so the timer still fires first.
    m_peer.control("/hold", Json{{"namespace", "/late"}, {"delayMs", 5000}});
    net::SocketIoOptions options;
    options.namespaceTimeoutMs = 1500;
    makeManager(options);
    // A second namespace stays joined, so the failure of /late does not close the manager, and the
    // late confirmation still has a connection to arrive on.
    net::SocketIoSocket* kept = join("/rummy");
    QVERIFY(kept);
    net::SocketIoSocket* late = m_manager->socket("/late");
    QSignalSpy errors(late, &net::SocketIoSocket::connectError);
    late->open();
    QTRY_COMPARE_WITH_TIMEOUT(errors.size(), 1, support::EventWaitMs);
    QCOMPARE(m_manager->state(), net::SocketIoManager::State::Open);
    QTRY_COMPARE_WITH_TIMEOUT(socketsOf(m_peer.socketRecords(), "/late").size(), size_t(1),
                              support::EventWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!socketsOf(m_peer.socketRecords(), "/late").at(0)["disconnect"].is_null(),
                             support::EventWaitMs);
    // The client answers by leaving the namespace: it has already reported the failure, and
    // without this the server would go on treating it as joined.
    QCOMPARE(str(socketsOf(m_peer.socketRecords(), "/late").at(0)["disconnect"]["reason"]),
             std::string("client namespace disconnect"));
    QVERIFY(!late->isActive());
    QVERIFY(kept->isConnected());
}

void TestSocketIo::fullSendBufferRefusesEmits() {
    net::SocketIoOptions options;
    options.maxBufferedEmits = 2;
    makeManager(options);
    net::SocketIoSocket* socket = m_manager->socket("/aviator");
    QVERIFY(socket->emitEvent("first", "1"));
    QVERIFY(socket->emitWithAck("second", {}, [](const std::optional<Args>&) {}));
    // The warning has to be announced before the call that prints it, and each announcement covers
    // one message, hence the repeat below.
    QTest::ignoreMessage(QtWarningMsg,
                         "refused an emit on /aviator: 2 emits already wait for the connection");
    QVERIFY(!socket->emitEvent("third", "3"));
    std::optional<std::optional<Args>> refused;
    QTest::ignoreMessage(QtWarningMsg,
                         "refused an emit on /aviator: 2 emits already wait for the connection");
    QVERIFY(!socket->emitWithAck("bet", {}, [&](const std::optional<Args>& a) { refused = a; }));
    // The callback has already run when emitWithAck returns false, so a refused emit is reported
    // both ways, without waiting for the event loop.
    QVERIFY(refused.has_value());
    QVERIFY(!refused->has_value());

    socket->open();
    QTRY_VERIFY_WITH_TIMEOUT(socket->isConnected(), support::EventWaitMs);
    QVERIFY(socket->emitEvent("after", "4"));
    // Two buffered emits plus after make 3; third and bet were refused and must not show up.
    QTRY_COMPARE_WITH_TIMEOUT(socketsOf(m_peer.socketRecords(), "/aviator").at(0)["emits"].size(), size_t(3),
                              support::EventWaitMs);
    const Json emits = socketsOf(m_peer.socketRecords(), "/aviator").at(0)["emits"];
    QCOMPARE(str(emits[0]["event"]), std::string("first"));
    QCOMPARE(str(emits[1]["event"]), std::string("second"));
    QCOMPARE(str(emits[2]["event"]), std::string("after"));
}

void TestSocketIo::twoNamespacesShareOneConnection() {
    makeManager();
    net::SocketIoSocket* a = join("/teenpatti");
    net::SocketIoSocket* b = join("/poker");
    QVERIFY(a && b);
    const Json sockets = m_peer.socketRecords();
    // Equal connection values on the server mean that both namespaces are carried by one
    // websocket.
    QCOMPARE(socketsOf(sockets, "/teenpatti").at(0)["connection"],
             socketsOf(sockets, "/poker").at(0)["connection"]);
    int onA = 0;
    int onB = 0;
    a->on("trigger", [&](const Args&) { ++onA; });
    b->on("trigger", [&](const Args&) { ++onB; });
    QCOMPARE(m_peer.emitEvent("/poker", "trigger", Json::array({"call_status"})), 1);
    QTRY_COMPARE_WITH_TIMEOUT(onB, 1, support::EventWaitMs);
    QCOMPARE(m_peer.emitEvent("/teenpatti", "trigger", Json::array({"call_status"})), 1);
    QTRY_COMPARE_WITH_TIMEOUT(onA, 1, support::EventWaitMs);
    // Checked again once the /teenpatti trigger has arrived: it must not have reached the /poker
    // handler of the same name.
    QCOMPARE(onB, 1);
}

void TestSocketIo::reconnectsOnTheBackoffScheduleAndRejoins() {
    // Draws alternate between a value that shortens the delay and one that lengthens it.
    net::SocketIoOptions options;
    options.reconnectionDelayMs = 50;
    options.reconnectionDelayMaxMs = 400;
    int draw = 0;
    options.random = [&draw] { return (draw++ % 2 == 0) ? 0.25 : 0.35; };
    makeManager(options);
    net::SocketIoSocket* a = join("/rummy");
    net::SocketIoSocket* b = join("/rummy_deal");
    QVERIFY(a && b);
    QSignalSpy scheduled(m_manager.get(), &net::SocketIoManager::reconnectScheduled);
    QSignalSpy reconnected(m_manager.get(), &net::SocketIoManager::reconnected);
    QSignalSpy lost(a, &net::SocketIoSocket::disconnected);

    // The peer also refuses new connections until this is lifted, so each attempt fails and
    // schedules the next delay.
    m_peer.setSocketsDown(true);
    QTRY_COMPARE_WITH_TIMEOUT(lost.size(), 1, support::EventWaitMs);
    QCOMPARE(lost.at(0).at(0).toString(), QStringLiteral("transport close"));
    QTRY_VERIFY_WITH_TIMEOUT(scheduled.size() >= 4, support::EventWaitMs);
    m_peer.setSocketsDown(false);
    QTRY_COMPARE_WITH_TIMEOUT(reconnected.size(), 1, support::EventWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(a->isConnected() && b->isConnected(), support::EventWaitMs);

    // 50 ms doubling per attempt, 0.5 jitter, capped at 400 ms: 50-6, 100+17, 200-25, 400+70 -> 400.
    const QList<int> expected{44, 117, 175, 400};
    // The jitter is draw * 0.5 * delay, cut to whole milliseconds: 0.25 * 0.5 * 50 = 6.25 gives 6,
    // and 0.35 * 0.5 * 100 = 17.5 gives 17. The cap comes last, so 470 becomes 400.
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(scheduled.at(i).at(0).toInt(), i + 1);
        QCOMPARE(scheduled.at(i).at(1).toInt(), expected[i]);
    }
    const int attempts = reconnected.at(0).at(0).toInt();
    QVERIFY(attempts >= 4);

    // Four delays were scheduled, so three attempts were refused, each no sooner than its delay after the
    // last.
    const Json handshakes = m_peer.records()["handshakes"];
    std::vector<double> refused;
    for (const auto& h : handshakes)
        if (!h["accepted"].get<bool>())
            refused.push_back(h["time"].get<double>());
    QVERIFY(refused.size() >= 3);
    // expected[0] passes before the first refusal, so the gap before refused[i] belongs to
    // expected[i]: at least 105.3 ms for i = 1 and 157.5 ms for i = 2. The factor 0.9 leaves some
    // tolerance for timing.
    for (size_t i = 1; i < 3; ++i)
        QVERIFY2(
            refused[i] - refused[i - 1] >= expected[int(i)] * 0.9,
            qPrintable(
                QStringLiteral("gap %1 below %2").arg(refused[i] - refused[i - 1]).arg(expected[int(i)])));

    const Json sockets = m_peer.socketRecords();
    // One record from the first join and one from the rejoin; the client must now report the id of
    // the newer one.
    QCOMPARE(socketsOf(sockets, "/rummy").size(), size_t(2));
    QCOMPARE(socketsOf(sockets, "/rummy_deal").size(), size_t(2));
    QCOMPARE(QString::fromStdString(str(socketsOf(sockets, "/rummy").back()["id"])), a->id());
}

void TestSocketIo::serverDisconnectStopsReconnection() {
    net::SocketIoOptions options;
    options.reconnectionDelayMs = 20;
    makeManager(options);
    net::SocketIoSocket* socket = join("/rummy");
    QVERIFY(socket);
    QSignalSpy scheduled(m_manager.get(), &net::SocketIoManager::reconnectScheduled);
    QSignalSpy lost(socket, &net::SocketIoSocket::disconnected);
    QCOMPARE(m_peer.disconnectSocket("/rummy"), 1);
    QTRY_COMPARE_WITH_TIMEOUT(lost.size(), 1, support::EventWaitMs);
    QCOMPARE(lost.at(0).at(0).toString(), QStringLiteral("io server disconnect"));
    QVERIFY(!socket->isActive());
    QTRY_COMPARE_WITH_TIMEOUT(m_manager->state(), net::SocketIoManager::State::Closed, support::EventWaitMs);
    // Ten first delays' worth of network time: nothing may try again.
    QTest::qWait(200);
    QCOMPARE(scheduled.size(), 0);
    QCOMPARE(socketsOf(m_peer.socketRecords(), "/rummy").size(), size_t(1));
}

void TestSocketIo::serverDisconnectOfOneNamespaceKeepsTheOther() {
    net::SocketIoOptions options;
    options.reconnectionDelayMs = 20;
    options.randomizationFactor = 0;
    makeManager(options);
    net::SocketIoSocket* kept = join("/rummy");
    net::SocketIoSocket* dropped = join("/rummy_tournament");
    QVERIFY(kept && dropped);
    QCOMPARE(m_peer.disconnectSocket("/rummy_tournament"), 1);
    // Only this namespace leaves; the manager stays Open because /rummy still uses the connection.
    QTRY_VERIFY_WITH_TIMEOUT(!dropped->isActive(), support::EventWaitMs);
    QVERIFY(kept->isConnected());
    QCOMPARE(m_manager->state(), net::SocketIoManager::State::Open);

    // After a lost connection only the namespace still joined comes back.
    QSignalSpy reconnected(m_manager.get(), &net::SocketIoManager::reconnected);
    QCOMPARE(m_peer.dropTransport("/rummy"), 1);
    QTRY_COMPARE_WITH_TIMEOUT(reconnected.size(), 1, support::EventWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(kept->isConnected(), support::EventWaitMs);
    QCOMPARE(socketsOf(m_peer.socketRecords(), "/rummy").size(), size_t(2));
    QCOMPARE(socketsOf(m_peer.socketRecords(), "/rummy_tournament").size(), size_t(1));
}

void TestSocketIo::silentServerIsDetectedByPingTimeout() {
    // A timeout long enough that a loaded machine's late pings do not end a healthy connection.
    m_peer.setPingTiming(100, 900);
    net::SocketIoOptions options;
    options.reconnectionDelayMs = 20;
    options.randomizationFactor = 0;
    makeManager(options);
    // Ping timing is part of the Engine.IO handshake, so it had to be set before this connection
    // is opened.
    net::SocketIoSocket* socket = join("/aviator");
    QVERIFY(socket);
    QSignalSpy lost(socket, &net::SocketIoSocket::disconnected);
    // Heartbeats keep a healthy connection open well past one interval plus timeout.
    QTest::qWait(2000);
    // 2000 ms is twice the 100 + 900 ms after which a client without pings gives up, so pings must
    // have arrived and restarted its timer.
    QCOMPARE(lost.size(), 0);

    // The pings stop but the connection is not closed, so the client has to notice the silence by
    // its own timer.
    m_peer.setPingsPaused(true);
    QTRY_COMPARE_WITH_TIMEOUT(lost.size(), 1, support::EventWaitMs);
    QCOMPARE(lost.at(0).at(0).toString(), QStringLiteral("ping timeout"));
    m_peer.setPingsPaused(false);
    QTRY_VERIFY_WITH_TIMEOUT(socket->isConnected(), support::EventWaitMs);
}

void TestSocketIo::rejectedNamespaceGetsConnectError() {
    m_peer.rejectNamespace("/rummy", "not allowed", Json{{"code", 403}});
    makeManager();
    // join() would wait for a connection that never comes, so the socket is opened by hand with
    // its handler and spy already in place.
    net::SocketIoSocket* socket = m_manager->socket("/rummy");
    std::optional<Args> viaHandler;
    socket->on("connect_error", [&](const Args& args) { viaHandler = args; });
    QSignalSpy errors(socket, &net::SocketIoSocket::connectError);
    socket->open();
    QTRY_COMPARE_WITH_TIMEOUT(errors.size(), 1, support::EventWaitMs);
    // One rejection is reported twice, through the connect_error handler and the connectError
    // signal, and the handler must have run by the time the signal is seen.
    QVERIFY(viaHandler.has_value());
    QCOMPARE(str((*viaHandler)[0]["message"]), std::string("not allowed"));
    QCOMPARE((*viaHandler)[0]["data"]["code"].get<int>(), 403);
    QVERIFY(!socket->isActive());
    QTRY_COMPARE_WITH_TIMEOUT(m_manager->state(), net::SocketIoManager::State::Closed, support::EventWaitMs);
}

void TestSocketIo::refusedConnectionWithoutReconnectionStops() {
    // Listening on a port chosen by the system and closing it again gives a port where nothing
    // listens, so the connection is refused.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    const quint16 port = probe.serverPort();
    probe.close();
    net::SocketIoOptions options;
    options.reconnection = false;
    m_manager =
        std::make_unique<net::SocketIoManager>(QStringLiteral("http://127.0.0.1:%1").arg(port), options);
    net::SocketIoSocket* socket = m_manager->socket("/rummy");
    QSignalSpy errors(socket, &net::SocketIoSocket::connectError);
    QSignalSpy scheduled(m_manager.get(), &net::SocketIoManager::reconnectScheduled);
    socket->open();
    QTRY_COMPARE_WITH_TIMEOUT(errors.size(), 1, support::EventWaitMs);
    // Not polled: with reconnection off, the manager is already Closed when the error is seen, and
    // no delay may have been scheduled.
    QCOMPARE(m_manager->state(), net::SocketIoManager::State::Closed);
    QCOMPARE(scheduled.size(), 0);
}

void TestSocketIo::silentHandshakeTimesOut() {
    // Accepts the TCP connection and never answers the websocket upgrade.
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    net::SocketIoOptions options;
    // The 150 ms must cover the websocket upgrade too: TCP alone succeeds here, so a limit on that
    // step would never be reached.
    options.timeoutMs = 150;
    options.reconnection = false;
    m_manager = std::make_unique<net::SocketIoManager>(
        QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort()), options);
    net::SocketIoSocket* socket = m_manager->socket("/rummy");
    QSignalSpy errors(socket, &net::SocketIoSocket::connectError);
    socket->open();
    QTRY_COMPARE_WITH_TIMEOUT(errors.size(), 1, support::EventWaitMs);
    QCOMPARE(errors.at(0).at(0).value<nlohmann::ordered_json>()["message"].get<std::string>(),
             std::string("timeout"));
    QCOMPARE(m_manager->state(), net::SocketIoManager::State::Closed);
}

void TestSocketIo::clientCloseLeavesTheNamespace() {
    makeManager();
    net::SocketIoSocket* socket = join("/teenpatti");
    QVERIFY(socket);
    QSignalSpy lost(socket, &net::SocketIoSocket::disconnected);
    socket->close();
    // close() emits the signal before it returns, so no wait is needed; the server learns of it
    // later, which the wait below covers.
    QCOMPARE(lost.size(), 1);
    QCOMPARE(lost.at(0).at(0).toString(), QStringLiteral("io client disconnect"));
    QTRY_VERIFY_WITH_TIMEOUT(!socketsOf(m_peer.socketRecords(), "/teenpatti").at(0)["disconnect"].is_null(),
                             support::EventWaitMs);
    QCOMPARE(m_manager->state(), net::SocketIoManager::State::Closed);
}

void TestSocketIo::fragmentedMessagesAndPingsAreHandled() {
    makeManager();
    net::SocketIoSocket* socket = join("/table");
    QVERIFY(socket);
    std::optional<Args> got;
    socket->on("ev", [&](const Args& args) { got = args; });
    // Three fragments, cut inside the JSON, form the single message
    // 42/table,["ev",{"a":1,"b":2.5}]. Parsing a fragment by itself would fail.
    QCOMPARE(m_peer
                 .control("/raw",
                          Json{{"namespace", "/table"},
                               {"fragments", Json::array({"42/table,[\"ev\",", "{\"a\":1,", "\"b\":2.5}]"})}})
                 .value("count", 0),
             1);
    QTRY_VERIFY_WITH_TIMEOUT(got.has_value(), support::EventWaitMs);
    QCOMPARE(QString::fromStdString(Json(*got).dump()), QStringLiteral(R"([{"a":1,"b":2.5}])"));

    // A websocket ping, not the Engine.IO one: the pong has to carry the same payload back.
    QCOMPARE(m_peer.control("/raw", Json{{"namespace", "/table"}, {"ping", "hello"}}).value("count", 0), 1);
    QTRY_COMPARE_WITH_TIMEOUT(m_peer.records()["pongs"].size(), size_t(1), support::EventWaitMs);
    QCOMPARE(str(m_peer.records()["pongs"][0]["data"]), std::string("hello"));
    QVERIFY(socket->isConnected());
}

void TestSocketIo::serverClosingTheConnectionIsReconnected() {
    net::SocketIoOptions options;
    options.reconnectionDelayMs = 20;
    options.randomizationFactor = 0;
    makeManager(options);
    net::SocketIoSocket* kept = join("/rummy");
    QVERIFY(kept);
    QSignalSpy lost(kept, &net::SocketIoSocket::disconnected);
    // An Engine.IO close packet, then the websocket close handshake.
    QCOMPARE(m_peer.rawFrame("/rummy", "1"), 1);
    // A close of the whole connection counts as a lost transport, so the namespace stays active
    // and is rejoined, unlike after a server disconnect of the namespace.
    QTRY_COMPARE_WITH_TIMEOUT(lost.size(), 1, support::EventWaitMs);
    QCOMPARE(lost.at(0).at(0).toString(), QStringLiteral("transport close"));
    QTRY_VERIFY_WITH_TIMEOUT(kept->isConnected(), support::EventWaitMs);

    // A websocket close frame without an Engine.IO close first.
    QCOMPARE(m_peer.control("/raw", Json{{"namespace", "/rummy"}, {"close", 4000}}).value("count", 0), 1);
    QTRY_COMPARE_WITH_TIMEOUT(lost.size(), 2, support::EventWaitMs);
    QCOMPARE(lost.at(1).at(0).toString(), QStringLiteral("transport close"));
    QTRY_VERIFY_WITH_TIMEOUT(kept->isConnected(), support::EventWaitMs);
    QCOMPARE(socketsOf(m_peer.socketRecords(), "/rummy").size(), size_t(3));
}

void TestSocketIo::malformedFramesAreSurvived_data() {
    // A row fills either frame or binary; the test sends binary only when it is not empty, so the
    // empty text frame still goes out as text.
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QByteArray>("binary");
    QTest::newRow("unknown engine type") << "9garbage" << QByteArray();
    QTest::newRow("empty frame") << "" << QByteArray();
    QTest::newRow("empty message") << "4" << QByteArray();
    QTest::newRow("unknown packet type") << "4x" << QByteArray();
    QTest::newRow("cut JSON") << R"(42/table,["ev",{"a":)" << QByteArray();
    QTest::newRow("not JSON") << "42/table,[ev]" << QByteArray();
    QTest::newRow("event object") << R"(42/table,{"a":1})" << QByteArray();
    QTest::newRow("event without name") << "42/table,[1,2]" << QByteArray();
    QTest::newRow("event empty") << "42/table,[]" << QByteArray();
    // /nobody was never joined here, and its ev must not reach the /table handler of that name.
    QTest::newRow("unknown namespace") << R"(42/nobody,["ev",1])" << QByteArray();
    QTest::newRow("ack unknown id") << "43/table,99[1]" << QByteArray();
    QTest::newRow("ack without id") << "43/table,[1]" << QByteArray();
    QTest::newRow("huge ack id") << "43/table,99999999999999999999[1]" << QByteArray();
    QTest::newRow("binary event") << R"(451-/table,["ev",{"_placeholder":true,"num":0}])" << QByteArray();
    QTest::newRow("connect without object") << "40/table,[1]" << QByteArray();
    QTest::newRow("disconnect with payload") << "41/table,{}" << QByteArray();
    // 0 is the Engine.IO open packet; if it were accepted a second time, its ping timings of 1 ms
    // could end the healthy connection.
    QTest::newRow("second handshake") << R"(0{"sid":"x","pingInterval":1,"pingTimeout":1})" << QByteArray();
    QTest::newRow("lone surrogate") << R"(42/table,["ev","\ud800"])" << QByteArray();
    // Deep enough to exhaust the stack of a parser that recurses without a depth limit.
    QTest::newRow("deep nesting") << "42/table,[\"ev\"," + QString(100000, '[') << QByteArray();
    QTest::newRow("oversized") << "42/table,[\"ev\",\"" + QString(1100000, 'x') + "\"]" << QByteArray();
    QTest::newRow("binary frame") << QString() << QByteArray("\x04\x00\xff junk", 9);
}

void TestSocketIo::malformedFramesAreSurvived() {
    QFETCH(QString, frame);
    QFETCH(QByteArray, binary);
    makeManager();
    net::SocketIoSocket* socket = join("/table");
    QVERIFY(socket);
    QSignalSpy lost(socket, &net::SocketIoSocket::disconnected);
    std::vector<Args> received;
    socket->on("ev", [&](const Args& args) { received.push_back(args); });
    socket->on("ok", [&](const Args& args) { received.push_back(args); });
    if (binary.isEmpty())
        QCOMPARE(m_peer.rawFrame("/table", frame), 1);
    else
        QCOMPARE(m_peer.rawBinaryFrame("/table", binary), 1);
    // Sent on the same connection after the bad frame, so its arrival shows that the frame has
    // been dealt with. A list of just this event shows that the bad frame delivered nothing.
    QCOMPARE(m_peer.emitEvent("/table", "ok", Json::array({"after"})), 1);
    QTRY_COMPARE_WITH_TIMEOUT(received.size(), size_t(1), support::EventWaitMs);
    QCOMPARE(str(received[0].at(0)), std::string("after"));
    QVERIFY(socket->isConnected());
    // isConnected() alone could also be true after a quick reconnection, so the test also requires
    // that no disconnect happened at all.
    QCOMPARE(lost.size(), 0);
}

QTEST_GUILESS_MAIN(TestSocketIo)
#include "tst_SocketIo.moc"
