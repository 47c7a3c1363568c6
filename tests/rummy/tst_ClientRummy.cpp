#include "PeerProcess.h"
#include "support/ScriptedClient.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using Json = PeerProcess::Json;

// The hand after the two drags, as the table's "hand" field shows it.
const QString RegroupedHand =
    QStringLiteral(R"([{\"card_group\":\"0\",\"cards\":[\"RP2\",\"RSA\",\"RP6\"]},)"
                   R"({\"card_group\":\"0\",\"cards\":[\"BL2\",\"BL3\",\"BL5\",\"BL9\",\"BLQ\"]},)"
                   R"({\"card_group\":\"0\",\"cards\":[\"BPA\",\"BP2\",\"BP9\",\"BP10\"]},)"
                   R"({\"card_group\":\"0\",\"cards\":[\"BL2\"]}])");

// The built client, headless, against the stand-in servers in demo mode: from the home screen's rummy
// tile through the points lobby to a table, where the player is dealt 13 cards, drags two of them into
// other groups, draws, discards, drops and sees the result before the next game deals again; screenshots
// of each screen are kept in CLIENT_ARTIFACTS_DIR when it is set.
class TestClientRummy : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        const QString build = qEnvironmentVariable("CLIENT_BINARY_DIR");
        m_client = build + "/app/client";
        if (build.isEmpty() || !QFile::exists(m_client))
            QSKIP("the built client (CLIENT_BINARY_DIR/app/client) is there when run by CTest");
        qputenv("CLIENT_CONTENT_DIR", QDir(build).filePath("content/host").toUtf8());
        QVERIFY2(m_peer.start({"--demo"}), qPrintable(m_peer.lastError()));
        QVERIFY(m_folder.isValid());
        m_artifacts = qEnvironmentVariable("CLIENT_ARTIFACTS_DIR", m_folder.filePath("artifacts"));
        QVERIFY(QDir().mkpath(m_artifacts));
    }

    void playerPlaysAPointsGameToItsResult() {
        const auto shot = [this](const char* name) {
            return "screenshot \"" + QDir(m_artifacts).filePath(QString::fromLatin1(name)) + "\"";
        };
        const QStringList script{
            "wait-active Canvas/LogInPnl/LogInButton 30",
            "type Canvas/LogInPnl/MobileInputfield 9876543210",
            "type Canvas/LogInPnl/PasswordInputfield demo@123",
            "tap Canvas/LogInPnl/logintoggle",
            "tap Canvas/LogInPnl/LogInButton",
            "wait-active Canvas/HomePage 30",
            "advance 1.5",
            // The first tap downloads the rummy content, the second opens the lobby.
            "tap Canvas/gamecontent/point_rummy",
            "wait-active Canvas/gamecontent/point_rummy/Overlay 30",
            "wait-inactive Canvas/gamecontent/point_rummy/Overlay 60",
            "tap Canvas/gamecontent/point_rummy",
            "wait-active Canvas/Panel/List/Row 30",
            shot("rummy-lobby.png"),
            "tap Canvas/Panel/List/Row/Play",
            // Dealt, and the user's turn: the closed deck glows.
            "wait-active Canvas/Table/placeholderCard/Glow 30",
            "advance 1",
            shot("rummy-table.png"),
            // The fixed shuffle deals RP2 RP6 | BL2 BL2 BL3 BL5 BL9 BLQ | RSA | BPA BP2 BP9 BP10: the ace of
            // diamonds goes between the hearts, the second two of spades to a group of its own.
            "drag Canvas/Table/Hand/rsa Canvas/Table/Hand/rp6",
            "drag Canvas/Table/Hand/bl2[1] Canvas/Table/New_Group",
            "dump Canvas/GameManager",
            "tap Canvas/Table/placeholderCard",
            // The demo's first game comes from a fixed shuffle whose next deck card is the queen of hearts.
            "wait-exists Canvas/Table/Hand/rpq 30",
            "advance 0.6",
            shot("rummy-drawn.png"),
            "tap Canvas/Table/Hand/rpq",
            "tap Canvas/Table/DiscardButton",
            "tap Canvas/Table/DiscardButton",
            "advance 1",
            // The bot draws and throws; the turn comes back.
            "wait-active Canvas/Table/placeholderCard/Glow 30",
            "tap Canvas/Table/DropButton",
            "tap Canvas/DropPopup/Confirm",
            "wait-active Canvas/ResultPanel 30",
            "advance 0.5",
            shot("rummy-result.png"),
            "dump Canvas/ResultPanel/Rows",
            // The next game deals after the 5-second countdown.
            "wait-active Canvas/Table/placeholderCard/Glow 30",
            "advance 1.5",
            shot("rummy-next-game.png"),
            "dump Canvas/GameManager",
            "quit",
        };

        QString printed;
        const int status = run(script, printed);
        QVERIFY2(status == 0, qPrintable(printed));
        const QStringList lines = printed.trimmed().split('\n');
        QCOMPARE(lines.size(), script.size());
        for (const QString& line : lines)
            QVERIFY2(line.startsWith("ok "), qPrintable(line));
        const QString rows = lines[script.indexOf("dump Canvas/ResultPanel/Rows")];
        QCOMPARE(rows.count("RESULT_PENAL"), 2);
        for (const char* text : {"Asha Verma", "Dropped", "Ravi", "Winner"})
            QVERIFY2(rows.contains(text), text);
        const QString regrouped = lines[script.indexOf("dump Canvas/GameManager")];
        QVERIFY2(regrouped.contains(RegroupedHand), qPrintable(regrouped));
        const QString hand = lines[script.lastIndexOf("dump Canvas/GameManager")];
        QVERIFY2(hand.contains("\"cards\":13"), qPrintable(hand));

        // The lobby's choice reached the table through the store.
        QSettings prefs(QDir(m_folder.filePath("data")).filePath("prefs.ini"), QSettings::IniFormat);
        QCOMPARE(prefs.value("Getpointboot").toString(), QStringLiteral("80.00"));
        QCOMPARE(prefs.value("Getpointplayer").toString(), QStringLiteral("2"));

        checkEmits();
        checkStatusCalls();
    }

private:
    void checkEmits() {
        QStringList events;
        Json getTable;
        Json dropCard;
        for (const Json& socket : m_peer.socketRecords())
            if (socket["namespace"] == "/rummy")
                for (const Json& emit : socket["emits"]) {
                    const QString event = QString::fromStdString(emit["event"].get<std::string>());
                    events.push_back(event);
                    if (event == "get-table" && getTable.is_null())
                        getTable = emit;
                    if (event == "drop-card")
                        dropCard = emit;
                }
        // One discard for the two taps, one drop, and the next game asked for after the result.
        QCOMPARE(events.count("get-table"), 1);
        QCOMPARE(events.count("get-card"), 1);
        QCOMPARE(events.count("drop-card"), 1);
        QCOMPARE(events.count("pack-game"), 1);
        QCOMPARE(events.count("start-game"), 1);
        QCOMPARE(events.count("my-card"), 2);
        QVERIFY(events.indexOf("pack-game") < events.indexOf("start-game"));
        // Each emit is the record itself: keys in order, unset fields null.
        const std::string raw = getTable["raw"].get<std::string>();
        const std::string head = "{\"user_id\":\"1001\",\"token\":\"";
        const std::string tail =
            "\"no_of_players\":\"2\",\"tournament_id\":null,\"boot_value\":\"80.00\",\"Id\":null}";
        QVERIFY2(raw.find(head) != std::string::npos, raw.c_str());
        QVERIFY2(raw.find(tail) != std::string::npos, raw.c_str());
        const Json drop = dropCard["args"][0];
        QCOMPARE(drop["card"], Json("RPQ"));
        // The hand the server is told of keeps the groups the drags made.
        const Json groups = Json::parse(drop["json"].get<std::string>());
        QVERIFY(groups.is_array());
        QVERIFY2(groups.dump().find(R"(["RP2","RSA","RP6"])") != std::string::npos, groups.dump().c_str());
        QVERIFY2(groups.dump().find(R"(["BL2"])") != std::string::npos, groups.dump().c_str());
    }

    void checkStatusCalls() {
        int calls = 0;
        for (const Json& record : m_peer.httpRecords()) {
            if (record["path"] != "/api/rummy/status")
                continue;
            QStringList names;
            for (const Json& field : record["urlencoded"])
                names.push_back(QString::fromStdString(field["name"].get<std::string>()));
            QCOMPARE(names, QStringList({"user_id", "table_id", "game_id", "token"}));
            if (calls++ == 0) {
                // The first trigger comes before any game: no game id yet.
                QCOMPARE(record["urlencoded"][2]["value"], Json(""));
                QCOMPARE(record["urlencoded"][1]["value"], Json("12"));
            }
        }
        QVERIFY(calls >= 5);
    }

    int run(const QStringList& script, QString& printed) {
        const support::ClientRun result =
            support::runScriptedClient(m_client, m_peer.baseUrl(), m_folder, script, 150000);
        printed = result.printed;
        return result.status;
    }

    PeerProcess m_peer;
    QTemporaryDir m_folder;
    QString m_client;
    QString m_artifacts;
};

QTEST_GUILESS_MAIN(TestClientRummy)
#include "tst_ClientRummy.moc"
