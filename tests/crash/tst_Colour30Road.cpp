#include "PeerProcess.h"
#include "support/ScriptedClient.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using Json = PeerProcess::Json;

// The built client, headless, against the demo servers: from the home tile into the 30-second colour
// prediction table, a bet on big while betting is open, the wheel, the own result and the server's balance.
class TestColour30Road : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        m_client = support::builtClient();
        if (m_client.isEmpty())
            QSKIP("the built client (CLIENT_BINARY_DIR/app/client) is there when run by CTest");
        // The first round opens as the demo starts and stays open long enough for the player to join.
        qputenv("COLOUR_PREDICTION_ROUND_SECONDS", "30");
        qputenv("COLOUR_PREDICTION_CLOSED_SECONDS", "12");
        QVERIFY2(m_peer.start({"--demo"}), qPrintable(m_peer.lastError()));
        QVERIFY(m_folder.isValid());
        m_artifacts = qEnvironmentVariable("CLIENT_ARTIFACTS_DIR", m_folder.filePath("artifacts"));
        QVERIFY(QDir().mkpath(m_artifacts));
    }

    void playerBetsAndSeesTheResult() {
        const QString table = QDir(m_artifacts).filePath("colour30-table.png");
        const QString history = QDir(m_artifacts).filePath("colour30-history.png");
        QFile::remove(table);
        QFile::remove(history);
        const QStringList script =
            support::demoLogin() +
            QStringList{
                "advance 1",
                // The first tap downloads the table, the second opens it.
                "tap Canvas/gamecontent/Content/color_prediction_30",
                "wait-active Canvas/gamecontent/Content/color_prediction_30/Overlay 30",
                "wait-inactive Canvas/gamecontent/Content/color_prediction_30/Overlay 60",
                "tap Canvas/gamecontent/Content/color_prediction_30",
                "wait-active Canvas/ColorPredicationManager 30",
                // The first tick opens betting: the banner says so.
                "wait-active Canvas/showstop 30",
                "advance 1",
                "tap Canvas/Big",
                "wait-active Canvas/Big/OwnCoin10 30",
                "advance 1",
                "screenshot \"" + table + "\"",
                // Before any round end the history has nothing to show.
                "tap Canvas/TopBar/HistoryButton",
                "dump Canvas/HistoryPanel",
                // The round's end: the banner says "STOP BET" once the "PLACE BET" one has gone.
                "wait-inactive Canvas/showstop 30",
                "wait-active Canvas/showstop 60",
                // The wheel and the settlement come before the next round's "PLACE BET".
                "wait-inactive Canvas/showstop 30",
                "wait-active Canvas/showstop 60",
                "dump Canvas/TopBar/UserWalletText",
                "dump Canvas/Wheel/resultText",
                "tap Canvas/TopBar/HistoryButton",
                "wait-active Canvas/HistoryPanel 10",
                "screenshot \"" + history + "\"",
                "dump Canvas/HistoryPanel/Win0",
                "tap Canvas/HistoryPanel/CloseButton",
                "tap Canvas/TopBar/BackButton",
                "wait-active Canvas/HomePage 30",
                "quit",
            };
        QString printed;
        const int status = run(script, printed);
        QVERIFY2(status == 0, qPrintable(printed));
        const QStringList lines = printed.trimmed().split('\n');
        QCOMPARE(lines.size(), script.size());
        const auto printedFor = [&](const char* command) { return lines[script.indexOf(command)]; };
        const QString closed = printedFor("dump Canvas/HistoryPanel");
        QVERIFY2(closed.contains("\"active\":false"), qPrintable(closed));
        const QString firstPast = printedFor("dump Canvas/HistoryPanel/Win0");
        QVERIFY2(firstPast.contains(QRegularExpression("\"text\":\"[0-9]\"")), qPrintable(firstPast));
        QCOMPARE(QImage(table).size(), QSize(1280, 720));
        QCOMPARE(QImage(history).size(), QSize(1280, 720));

        // One bet of the smallest chip on big, then the own result of that round and the balance.
        std::vector<Json> bets, results, wallets;
        for (const Json& record : m_peer.httpRecords()) {
            if (record["path"] == "/api/ColorPrediction/place_bet")
                bets.push_back(Json::parse(record["jsonText"].get<std::string>()));
            else if (record["path"] == "/api/ColorPrediction/get_result")
                results.push_back(record);
            else if (record["path"] == "/api/User/wallet" && !bets.empty())
                wallets.push_back(record);
        }
        QCOMPARE(bets.size(), std::size_t(1));
        QCOMPARE(bets[0]["bet"], Json("15"));
        QCOMPARE(bets[0]["amount"], Json("10"));
        QVERIFY(!results.empty());
        QCOMPARE(results[0]["urlencoded"][2]["value"], bets[0]["game_id"]);
        QVERIFY(!wallets.empty());
        // The wheel's caption says big or small; lost, the stake is gone; won, it came back twice.
        const QString caption = printedFor("dump Canvas/Wheel/resultText");
        const QString wallet = printedFor("dump Canvas/TopBar/UserWalletText");
        const bool big = caption.contains("Big");
        QVERIFY2(big || caption.contains("Small"), qPrintable(caption));
        QVERIFY2(wallet.contains(big ? "1260.50" : "1240.50"), qPrintable(wallet + caption));
    }

private:
    int run(const QStringList& script, QString& printed) {
        const support::ClientRun result =
            support::runScriptedClient(m_client, m_peer.baseUrl(), m_folder, script, 180000);
        printed = result.printed;
        return result.status;
    }

    PeerProcess m_peer;
    QTemporaryDir m_folder;
    QString m_client;
    QString m_artifacts;
};

QTEST_GUILESS_MAIN(TestColour30Road)
#include "tst_Colour30Road.moc"
