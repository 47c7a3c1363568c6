#include "PeerProcess.h"
#include "core/config/DeploymentSettings.h"
#include "core/network/SocketConnection.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "support/GameTime.h"

#include <QtTest>

#include <memory>

using Json = PeerProcess::Json;
using Args = core::SocketConnection::Args;

namespace {

// A table's seat: its handlers write to its own members, so a call after it is deleted trips the
// sanitizer, and count in `calls`, which outlives it.
class Seat : public engine::Cloneable<Seat> {
public:
    static inline int calls = 0;

    void listen(core::SocketConnection& connection) {
        connection.on("/rummy", "push", this, [this](const Args&) { note(); });
        connection.emitWithAck("/rummy", "bet", {Json{{"amount", 10}}}, this,
                               [this](const std::optional<Args>&) { note(); });
    }

private:
    void note() {
        ++m_received;
        ++calls;
    }

    int m_received = 0;
};

std::vector<Json> socketsOf(const Json& sockets, const std::string& nsp) {
    std::vector<Json> out;
    for (const auto& s : sockets)
        if (s["namespace"] == nsp)
            out.push_back(s);
    return out;
}

} // namespace

// The scene's socket connection: what it lets through once its owners or its scene are gone.
class TestSocketConnection : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QVERIFY2(m_peer.start(), qPrintable(m_peer.lastError()));
        core::DeploymentSettings settings;
        settings.socketHost = m_peer.baseUrl();
        core::DeploymentSettings::setCurrent(settings);
    }
    void init() {
        m_peer.reset();
        Seat::calls = 0;
        m_engine = std::make_unique<engine::Engine>();
        m_engine->scenes().registerScene("Table", [] {
            engine::GameObject* root = engine::GameObject::create("Table");
            root->addComponent<core::SocketConnection>();
            engine::GameObject::create("Seat", root)->addComponent<Seat>();
        });
        m_engine->scenes().registerScene("Lobby", [] { engine::GameObject::create("Lobby"); });
    }
    void cleanup() { m_engine.reset(); }

    // The tables read a push's first argument as text whether the server sent a string or JSON.
    void payloadOfAPush_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("payload");
        QTest::newRow("none") << "[]"
                              << "";
        QTest::newRow("string") << R"(["call_status"])"
                                << "call_status";
        QTest::newRow("empty string") << R"([""])"
                                      << "";
        QTest::newRow("object") << R"([{"a":1},"later"])"
                                << R"({"a":1})";
        QTest::newRow("array") << R"([[1,2]])"
                               << "[1,2]";
        QTest::newRow("number") << "[12]"
                                << "12";
    }
    void payloadOfAPush() {
        QFETCH(QString, json);
        QFETCH(QString, payload);
        Args args;
        for (const Json& arg : Json::parse(json.toStdString()))
            args.push_back(arg);
        QCOMPARE(core::SocketConnection::payloadOf(args), payload);
    }

    void lateReplyAndPushSkipAGoneOwner();
    void leavingTheSceneClosesTheConnection();

private:
    // Loads the table and joins /rummy with the seat listening; the bet's ack comes after 200 ms.
    void joinTable() {
        m_peer.setAck("/rummy", "bet", Json::array({"accepted"}), 200);
        load("Table");
        m_connection = m_engine->roots().at(0)->getComponent<core::SocketConnection>();
        QVERIFY(m_connection);
        m_seat = m_connection->getComponentInChildren<Seat>();
        QVERIFY(m_seat);
        m_seat->listen(*m_connection);
        net::SocketIoSocket* socket = m_connection->socket("/rummy");
        socket->open();
        QVERIFY(GameTime::pumpUntil([&] { return socket->isConnected(); }));
    }

    void load(const QString& scene) {
        const auto operation = m_engine->scenes().loadSceneAsync(scene);
        QVERIFY(GameTime::pumpUntil([&] { return operation->isDone(); }));
    }

    bool betAnswered() {
        const auto records = socketsOf(m_peer.socketRecords(), "/rummy");
        return !records.empty() && !records[0]["emits"].empty() && !records[0]["emits"][0]["acked"].is_null();
    }

    PeerProcess m_peer;
    std::unique_ptr<engine::Engine> m_engine;
    core::SocketConnection* m_connection = nullptr;
    Seat* m_seat = nullptr;
};

void TestSocketConnection::lateReplyAndPushSkipAGoneOwner() {
    joinTable();
    engine::Object::destroy(m_seat->gameObject());
    GameTime::stepFrames(1);
    QVERIFY(!m_connection->getComponentInChildren<Seat>());

    QCOMPARE(m_peer.emitEvent("/rummy", "push", Json::array({"late"})), 1);
    QVERIFY(GameTime::pumpUntil([&] { return betAnswered(); }));
    // The marker follows the push and the ack on the same connection: once it is here, so are they.
    bool marked = false;
    m_connection->on("/rummy", "marker", nullptr, [&](const Args&) { marked = true; });
    QCOMPARE(m_peer.emitEvent("/rummy", "marker", Json::array()), 1);
    QVERIFY(GameTime::pumpUntil([&] { return marked; }));
    QCOMPARE(Seat::calls, 0);
    QVERIFY(m_connection->socket("/rummy")->isConnected());
}

void TestSocketConnection::leavingTheSceneClosesTheConnection() {
    joinTable();
    load("Lobby");
    QVERIFY(GameTime::pumpUntil([&] {
        const auto records = socketsOf(m_peer.socketRecords(), "/rummy");
        return !records.empty() && !records[0]["disconnect"].is_null();
    }));
    QCOMPARE(m_peer.emitEvent("/rummy", "push", Json::array({"late"})), 0);
    // The bet's ack is due after the connection closed; give it time to be lost, not delivered.
    QTest::qWait(300);
    GameTime::pumpUntil([] { return false; }, 50);
    QCOMPARE(Seat::calls, 0);
}

QTEST_GUILESS_MAIN(TestSocketConnection)
#include "tst_SocketConnection.moc"
