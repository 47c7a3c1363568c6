/*
 * Runs the REST client against a local peer process that replies as scripted and records what it
 * was sent. A test scripts a reply, starts a Caller routine that awaits the call, pumps game time
 * until the routine ends, then looks at the routine's flags, the peer's records or the captured
 * log. The peer and the deployment settings last for the whole run, while the engine, the stored
 * preferences and the Caller are made anew for each test. A failed call shows as a routine that
 * ended at its await.
 */
#include "LogCapture.h"
#include "PeerProcess.h"
#include "core/config/Configuration.h"
#include "core/config/DeploymentSettings.h"
#include "core/network/APIManager.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Engine.h"
#include "records/CoreRecords.h"
#include "support/GameTime.h"

#include <QRegularExpression>
#include <QTcpServer>
#include <QtTest>

#include <memory>
#include <optional>

using Json = PeerProcess::Json;

namespace {

// A test value of the deployment's 128-hex-digit API token.
const QString ApiToken = QString(64, u'a') + QString(64, u'7');

// The fields the tests read from a reply. Going by the replyParsing rows, a key missing from the
// JSON leaves its field empty, and a key without a field, such as "extra", does no harm.
struct Reply {
    QString message;
    int code = 0;
    QString wallet;
};
RECORD(Reply, message, code, wallet)

enum class Kind { post, postRaw, postWithCustomToken };

// Awaits one call in a routine, the way the screens do, and notes how far it got.
class Caller : public engine::Cloneable<Caller> {
public:
    // Stays empty until the await returns, which tells a call without a reply from a reply whose
    // code is 0.
    std::optional<Reply> reply;
    // Set after the await, so it stays false when a failure ends the routine there.
    bool reachedEnd = false;
    bool walletDone = false;

    // The address and the fields are taken by value because the routine outlives the statement
    // that starts it. References to the temporaries passed by replyForADestroyedScreenIsDropped
    // would dangle while the request is under way.
    engine::Routine call(Kind kind, QString url, net::FormFields fields) {
        engine::Task<Reply> task =
            kind == Kind::post      ? core::APIManager::post<Reply>(url, fields)
            : kind == Kind::postRaw ? core::APIManager::postRaw<Reply>(url, fields)
                                    : core::APIManager::postWithCustomToken<Reply>(url, fields, "custom-1");
        // A failure raised by this await leaves the routine at once, so reply and reachedEnd keep
        // the values they had before the call.
        reply = co_await task;
        reachedEnd = true;
    }

    engine::Routine refreshWallet() {
        const engine::Task<void> refresh = core::APIManager::getWallet();
        co_await refresh;
        walletDone = true;
    }
};

// Gives a string without its JSON quotes and any other value as JSON text, so a null compares as
// "null" and shows up in the failure message, where get() would throw.
std::string str(const Json& j) {
    return j.is_string() ? j.get<std::string>() : j.dump();
}

} // namespace

// The REST client against the stand-in peer: what goes on the wire, and how replies and failures reach the
// awaiting routine.
class TestAPIManager : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The hosts come from the peer's base address, so the peer has to be started first. If the
    // start fails, QVERIFY2 leaves the function with the peer's error and Qt Test runs none of the
    // tests.
    void initTestCase() {
        QVERIFY2(m_peer.start(), qPrintable(m_peer.lastError()));
        core::DeploymentSettings settings;
        settings.adminHost = m_peer.baseUrl() + "/";
        settings.socketHost = m_peer.baseUrl();
        settings.apiToken = ApiToken;
        core::DeploymentSettings::setCurrent(settings);
    }
    // Runs before each test and each data row. The peer is reset because onlyRecord() accepts
    // exactly one request, and the engine has to exist before the objects created in it.
    void init() {
        m_peer.reset();
        engine::PreferenceStore::deleteAll();
        m_engine = std::make_unique<engine::Engine>();
        engine::GameObject* services = engine::GameObject::create("APIManager");
        services->addComponent<core::APIManager>();
        m_caller = engine::GameObject::create("Screen")->addComponent<Caller>();
    }
    void cleanup() {
        // The engine's scene owns the Caller, so the plain pointer is dropped before the engine
        // goes and cannot be left dangling.
        m_caller = nullptr;
        m_engine.reset();
    }

    void multipartKeepsFieldOrderAndCarriesTheToken() {
        // The path has two leading slashes here and in the record check below, so the address must
        // reach the peer without being normalised.
        m_peer.setJsonReply("//api/Roulette/place_bet",
                            {{"message", "ok"}, {"code", 200}, {"wallet", "90.5"}});
        // The form field "token" holds the user's session and is separate from the header of the
        // same name, which carries the API token. The test checks that both are sent.
        const net::FormFields fields{{"user_id", "5"}, {"token", "session"}, {"amount", "10"}};
        QVERIFY(run(Kind::post, core::Configuration::url(core::Endpoints::RoulettePlaceBet), fields));
        QCOMPARE(m_caller->reply->wallet, QStringLiteral("90.5"));

        const Json rec = onlyRecord();
        QCOMPARE(str(rec["path"]), std::string("//api/Roulette/place_bet"));
        QCOMPARE(str(rec["headers"]["token"]), ApiToken.toStdString());
        // Tests for a prefix, since a multipart content type goes on with its boundary parameter.
        QVERIFY(str(rec["contentType"]).rfind("multipart/form-data", 0) == 0);
        const Json& parts = rec["multipart"];
        QCOMPARE(parts.size(), std::size_t(3));
        QCOMPARE(str(parts[0]["name"]), std::string("user_id"));
        QCOMPARE(str(parts[1]["name"]), std::string("token"));
        QCOMPARE(str(parts[2]["name"]), std::string("amount"));
        QCOMPARE(str(parts[2]["value"]), std::string("10"));
        QCOMPARE(str(parts[0]["contentType"]), std::string("text/plain; charset=utf-8"));
    }

    void emptyFormIsABodyWithoutParts() {
        m_peer.setJsonReply("/api/plan", {{"code", 200}});
        QVERIFY(run(Kind::post, core::Configuration::url(core::Endpoints::PlanChips), {}));
        QCOMPARE(onlyRecord()["multipart"].size(), std::size_t(0));
    }

    void rawSendsOneJsonObjectOfStrings() {
        m_peer.setJsonReply("/api/aviator/place_bet", {{"code", 200}});
        QVERIFY(run(Kind::postRaw, core::Configuration::url(core::Endpoints::AviatorAddBet),
                    {{"user_id", "5"}, {"amount", "10"}}));
        const Json rec = onlyRecord();
        QCOMPARE(str(rec["contentType"]), std::string("application/json"));
        // Compares the text and not a parsed object, so the order of the keys counts, and so do
        // the quotes that make the amount the string "10" and not the number 10.
        QCOMPARE(str(rec["jsonText"]), std::string(R"({"user_id":"5","amount":"10"})"));
        QCOMPARE(str(rec["headers"]["token"]), ApiToken.toStdString());
    }

    void customTokenReplacesTheApiToken() {
        m_peer.setJsonReply("/api/User/profile", {{"code", 200}});
        QVERIFY(run(Kind::postWithCustomToken, core::Configuration::adminUrl("/api/User/profile"),
                    {{"id", "1"}}));
        QCOMPARE(str(onlyRecord()["headers"]["token"]), std::string("custom-1"));
    }

    // The HTTP status and the code inside the body are judged apart: status 200 with code 402
    // reaches the caller as a reply, while status 403 raises although its body has the same shape.
    // In rows that do not succeed, the last two columns are not read.
    void replyParsing_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("200") << 200 << QByteArray(R"({"message":"Success","code":200})") << true << 200
                             << "Success";
        QTest::newRow("304 is a success")
            << 304 << QByteArray(R"({"message":"kept","code":200})") << true << 200 << "kept";
        QTest::newRow("no message") << 200 << QByteArray(R"({"code":200,"extra":[1,2]})") << true << 200
                                    << "";
        QTest::newRow("refusal is the caller's")
            << 200 << QByteArray(R"({"message":"Low balance","code":402})") << true << 402 << "Low balance";
        QTest::newRow("403 envelope raises")
            << 403 << QByteArray(R"({"message":"gone","code":403})") << false << 0 << "";
        QTest::newRow("500 raises") << 500 << QByteArray("oops") << false << 0 << "";
        QTest::newRow("invalid JSON raises")
            << 200 << QByteArray("<html>not json</html>") << false << 0 << "";
        QTest::newRow("JSON that is not an object raises") << 200 << QByteArray("[1,2]") << false << 0 << "";
    }
    void replyParsing() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, succeeds);
        QFETCH(int, code);
        QFETCH(QString, message);
        // The body is served as plain text labelled as JSON, which lets a row send content that
        // does not parse.
        m_peer.setReply(
            "POST", "/api/rummy/status",
            {{"status", status}, {"text", body.toStdString()}, {"contentType", "application/json"}});
        QCOMPARE(
            run(Kind::post, core::Configuration::url(core::Endpoints::GameRummyStatus), {{"user_id", "1"}}),
            succeeds);
        if (succeeds) {
            QCOMPARE(m_caller->reply->code, code);
            QCOMPARE(m_caller->reply->message, message);
        } else {
            // The routine ended at its await: nothing after it ran.
            QVERIFY(!m_caller->reply);
            QVERIFY(!m_caller->reachedEnd);
        }
    }

    void statusErrorLogsStatusAndLengthNotTheBody() {
        // The capture has to exist before the call, since it holds just the lines written during
        // its lifetime.
        LogCapture log;
        const QByteArray body = R"({"message":"secret-token-abc","code":401})";
        m_peer.setReply("POST", "/api/User/login", {{"status", 401}, {"text", body.toStdString()}});
        QVERIFY(!run(Kind::post, core::Configuration::adminUrl("/api/User/login"), {{"mobile", "98"}}));
        QVERIFY(log.contains("Server sent an error: 401-Unauthorized"));
        // The expected size is computed from the body: its 41 bytes give "body of 41 bytes".
        QVERIFY(log.contains(QStringLiteral("Server sent an error: body of %1 bytes").arg(body.size())));
        QVERIFY(log.contains("url " + core::Configuration::adminUrl("/api/User/login")));
        for (const QString& line : log.all())
            QVERIFY2(!line.contains("secret-token-abc") && !line.contains(ApiToken), qPrintable(line));
    }

    void successLogsTheReplyTypeOnly() {
        LogCapture log;
        m_peer.setJsonReply("/api/User/login", {{"code", 200}, {"token", "secret-session"}});
        QVERIFY(run(Kind::post, core::Configuration::adminUrl("/api/User/login"), {{"mobile", "98"}}));
        // The full type name of the reply record.
        QVERIFY(log.all().indexOf(QRegularExpression("^Res_CheckResponse: .*Reply$")) >= 0);
        for (const QString& line : log.all())
            QVERIFY2(!line.contains("secret-session") && !line.contains(ApiToken), qPrintable(line));
    }

    void transportFailureRaises() {
        LogCapture log;
        // Listening without a port number lets the system choose a free one. Once the server is
        // closed nothing listens there, so the connection fails before any HTTP status exists. The
        // port is read before closing because a closed server reports 0.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        QVERIFY(!run(Kind::post, QStringLiteral("http://127.0.0.1:%1/api/User/login").arg(port), {}));
        QVERIFY(!m_caller->reachedEnd);
        QVERIFY(log.contains("Request finished with error! Error: "));
    }

    // The wallet starts at 10.00 and the reply offers 321.75. Code 401 under status 200 lets the
    // routine finish but keeps 10.00, whereas status 500 ends the routine at its await and keeps
    // 10.00 too.
    void getWalletStoresOnlyOnCode200_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("completes");
        QTest::addColumn<QString>("stored");
        QTest::newRow("code 200") << 200 << 200 << true << "321.75";
        QTest::newRow("code 401") << 200 << 401 << true << "10.00";
        QTest::newRow("status 500") << 500 << 200 << false << "10.00";
    }
    void getWalletStoresOnlyOnCode200() {
        QFETCH(int, status);
        QFETCH(int, code);
        QFETCH(bool, completes);
        QFETCH(QString, stored);
        // The id and the session token come from the store and must arrive as the first two form
        // parts, in this order.
        engine::PreferenceStore::setString("id", "42");
        engine::PreferenceStore::setString("token", "sess");
        engine::PreferenceStore::setString("wallet", "10.00");
        m_peer.setReply("POST", "/api/User/wallet",
                        {{"status", status},
                         {"json",
                          {{"message", "ok"},
                           {"wallet", "321.75"},
                           {"winning_wallet", "1"},
                           {"unutilized_wallet", "2"},
                           {"bonus_wallet", "3"},
                           {"code", code}}}});
        const engine::RoutineHandle handle = m_caller->startRoutine(m_caller->refreshWallet());
        // Waits for the routine to end and not for walletDone, which stays false in the status 500
        // row.
        QVERIFY(GameTime::pumpUntil([&] { return !handle.isRunning(); }));
        QCOMPARE(m_caller->walletDone, completes);
        QCOMPARE(core::Configuration::getWallet(), stored);

        const Json rec = onlyRecord();
        QCOMPARE(str(rec["path"]), std::string("/api/User/wallet"));
        QCOMPARE(str(rec["multipart"][0]["name"]), std::string("id"));
        QCOMPARE(str(rec["multipart"][0]["value"]), std::string("42"));
        QCOMPARE(str(rec["multipart"][1]["name"]), std::string("token"));
        QCOMPARE(str(rec["multipart"][1]["value"]), std::string("sess"));
    }

    void secondInstanceDestroysItself() {
        core::APIManager* first = core::APIManager::instance();
        QVERIFY(first);
        engine::GameObject* second = engine::GameObject::create("APIManager (2)");
        second->addComponent<core::APIManager>();
        // The frame gives the engine time to carry out the destruction before the object is looked
        // up by name.
        GameTime::stepFrames(1);
        QVERIFY(!m_engine->find("APIManager (2)"));
        QCOMPARE(core::APIManager::instance(), first);
    }

    void replyForADestroyedScreenIsDropped() {
        // The first reply is due after 50 ms and the second takes 250 ms from its own, later
        // request, so the end of the second call means that the first reply's time has passed.
        m_peer.setReply("POST", "/api/User/getTickets", {{"json", {{"code", 200}}}, {"delayMs", 50}});
        m_peer.setReply("POST", "/api/User/createTicket", {{"json", {{"code", 200}}}, {"delayMs", 250}});
        // Started directly because run() would wait for the end, and the screen has to be
        // destroyed while its request is still open.
        m_caller->startRoutine(
            m_caller->call(Kind::post, core::Configuration::url(core::Endpoints::getticket), {}));
        engine::Object::destroy(m_caller->gameObject());
        GameTime::stepFrames(1);
        // A later, slower call on another screen: once it is back, the first reply has arrived and been
        // dropped.
        m_caller = engine::GameObject::create("Next screen")->addComponent<Caller>();
        QVERIFY(run(Kind::post, core::Configuration::url(core::Endpoints::createticket), {}));
        QCOMPARE(m_peer.httpRecords().size(), std::size_t(2));
    }

private:
    // Runs one call in the screen's routine until it ends; returns whether it got past its await.
    bool run(Kind kind, const QString& url, const net::FormFields& fields) {
        // Clears what an earlier call on the same Caller left, so the result belongs to this call.
        m_caller->reply.reset();
        m_caller->reachedEnd = false;
        const engine::RoutineHandle handle = m_caller->startRoutine(m_caller->call(kind, url, fields));
        // A routine still running when the pumping gives up counts as a failed call.
        if (!GameTime::pumpUntil([&] { return !handle.isRunning(); }))
            return false;
        return m_caller->reachedEnd;
    }

    Json onlyRecord() {
        // With no request or more than one the result is a null value, so a test does not go on to
        // check the wrong request.
        const Json http = m_peer.httpRecords();
        return http.size() == 1 ? http[0] : Json();
    }

    PeerProcess m_peer;
    std::unique_ptr<engine::Engine> m_engine;
    // Owned by the engine's scene; set in init() and replaced when a test destroys its screen.
    Caller* m_caller = nullptr;
};

QTEST_GUILESS_MAIN(TestAPIManager)
#include "tst_APIManager.moc"
