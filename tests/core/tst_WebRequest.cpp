/*
 * Sends GET and form POST requests to a local peer process and checks both sides: what the peer
 * recorded and what a screen did with the reply. A screen routine awaits a request whose result is
 * an optional record and applies it only when it has a value. The deployment settings point to the
 * peer and carry the API token, which the requests send as a header. Failures come back as an
 * empty result plus a log line that gives the status or reason without the reply's text.
 */
#include "LogCapture.h"
#include "PeerProcess.h"
#include "core/config/Configuration.h"
#include "core/config/DeploymentSettings.h"
#include "core/network/WebRequest.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Engine.h"
#include "support/GameTime.h"

#include <QtTest>

#include <memory>
#include <optional>

using Json = PeerProcess::Json;

namespace {

// Put into the deployment settings and expected back in the token header of a request.
const QString ApiToken = QString(128, u'c');

struct TableReply {
    QString message;
    int code = 0;
    QString table_id;
};
// Lists the fields under their own names, which are also the keys in the reply's JSON.
RECORD(TableReply, message, code, table_id)

// A screen's routine: posts, then applies the reply only when there is one.
class Screen : public engine::Cloneable<Screen> {
public:
    // A value no reply contains, so a test can tell whether the screen was written to.
    QString tableId = "unchanged";
    bool finished = false;

    // A GET when there are no fields.
    engine::Routine load(QString url, net::FormFields fields) {
        // url and fields are taken by value, so the coroutine keeps its own copies while it waits
        // for the reply.
        const engine::Task<std::optional<TableReply>> call =
            fields.empty() ? core::WebRequest::get<TableReply>(url, "RES_Check + table")
                           : core::WebRequest::postForm<TableReply>(url, fields, "RES_Check + table");
        const std::optional<TableReply> reply = co_await call;
        if (reply)
            tableId = reply->table_id;
        // Set with or without a reply, which shows that a failure lets the routine run to its end.
        finished = true;
    }
};

// Takes a JSON string's bare text, since dump would keep the quotes; other values are compared in
// their dumped form.
std::string str(const Json& j) {
    return j.is_string() ? j.get<std::string>() : j.dump();
}

} // namespace

// The screens' URL-encoded form posts, against the stand-in peer.
class TestWebRequest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QVERIFY2(m_peer.start(), qPrintable(m_peer.lastError()));
        core::DeploymentSettings settings;
        // The peer has to be started first, as its base URL goes into the settings used by all the
        // tests.
        settings.adminHost = m_peer.baseUrl();
        settings.socketHost = m_peer.baseUrl();
        settings.apiToken = ApiToken;
        core::DeploymentSettings::setCurrent(settings);
    }
    void init() {
        // Clears what the previous test left at the peer, so that record 0 is this test's own
        // request.
        m_peer.reset();
        m_engine = std::make_unique<engine::Engine>();
        m_screen = engine::GameObject::create("Screen")->addComponent<Screen>();
    }
    void cleanup() { m_engine.reset(); }

    void formFieldsInOrderWithTheToken() {
        m_peer.setJsonReply("/api/game/get_table_master", {{"code", 200}, {"table_id", "77"}});
        // The form has a token field of its own, apart from the header. Its value holds a plus, a
        // blank, an ampersand and an equals sign, which would be changed or split the field if
        // they were not escaped.
        const net::FormFields fields{{"user_id", "5"}, {"token", "a+b c&d=e"}, {"boot_value", "10.5"}};
        load(core::Configuration::url(core::Endpoints::TeenPattiGettablemaster), fields);
        QCOMPARE(m_screen->tableId, QStringLiteral("77"));

        const Json rec = m_peer.httpRecords().at(0);
        QCOMPARE(str(rec["contentType"]), std::string("application/x-www-form-urlencoded"));
        QCOMPARE(str(rec["headers"]["token"]), ApiToken.toStdString());
        const Json& form = rec["urlencoded"];
        QCOMPARE(form.size(), std::size_t(3));
        QCOMPARE(str(form[0]["name"]), std::string("user_id"));
        QCOMPARE(str(form[1]["name"]), std::string("token"));
        QCOMPARE(str(form[1]["value"]), std::string("a+b c&d=e"));
        QCOMPARE(str(form[2]["name"]), std::string("boot_value"));
    }

    void aGetCarriesTheTokenAndNoBody() {
        m_peer.setReply("GET", "/api/rummy-tournament/winners/12",
                        {{"json", {{"code", 200}, {"table_id", "12"}}}});
        // The path ends in the id, and the empty field list makes the screen use GET.
        load(core::Configuration::url(core::Endpoints::GameTournamentPrizes) + "12", {});
        QCOMPARE(m_screen->tableId, QStringLiteral("12"));
        const Json rec = m_peer.httpRecords().at(0);
        QCOMPARE(str(rec["method"]), std::string("GET"));
        QCOMPARE(str(rec["headers"]["token"]), ApiToken.toStdString());
        QVERIFY(!rec.contains("urlencoded"));
        QCOMPARE(str(rec["bodyText"]), std::string());
    }

    void failuresLeaveTheScreenAsItWas_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("logged");
        // The body is 28 bytes long, and the log may give that size but not the content.
        QTest::newRow("500") << 500 << QByteArray(R"({"message":"private-detail"})")
                             << "RES_Check + table: HTTP 500 Internal Server Error, body of 28 bytes";
        // The body would parse and holds a table_id of 9, so the screen stays unchanged only
        // because the status is refused.
        QTest::newRow("304 is not a success here")
            << 304 << QByteArray(R"({"table_id":"9"})") << "RES_Check + table: HTTP 304";
        // A status of 200 is not enough: a reply that does not parse counts as a failure too.
        QTest::newRow("invalid JSON")
            << 200 << QByteArray("private-detail") << "RES_Check + table: the reply is not a JSON object";
    }
    void failuresLeaveTheScreenAsItWas() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, logged);
        LogCapture log;
        m_peer.setReply("POST", "/api/rummy/status", {{"status", status}, {"text", body.toStdString()}});
        load(core::Configuration::url(core::Endpoints::GameRummyStatus), {{"user_id", "5"}});
        QVERIFY(m_screen->finished);
        QCOMPARE(m_screen->tableId, QStringLiteral("unchanged"));
        QVERIFY2(log.contains(logged), qPrintable(log.all().join('\n')));
        // Looks through each captured line, so the reply's text may not turn up in some other
        // message either.
        for (const QString& line : log.all())
            QVERIFY2(!line.contains("private-detail"), qPrintable(line));
    }

private:
    // Starts the screen's routine and returns once it has ended, so the tests can check the screen
    // and the peer's records straight away.
    void load(const QString& url, const net::FormFields& fields) {
        const engine::RoutineHandle handle = m_screen->startRoutine(m_screen->load(url, fields));
        QVERIFY(GameTime::pumpUntil([&] { return !handle.isRunning(); }));
    }

    PeerProcess m_peer;
    std::unique_ptr<engine::Engine> m_engine;
    // Owned by the engine through its object, and valid from init until cleanup resets the engine.
    Screen* m_screen = nullptr;
};

QTEST_GUILESS_MAIN(TestWebRequest)
#include "tst_WebRequest.moc"
