#include "PeerProcess.h"
#include "support/RoadFixture.h"

#include <QImage>
#include <QRegularExpression>
#include <QtTest>

using Json = PeerProcess::Json;

// The built client, headless, against the demo servers: from the home tile into the 30-second colour
// prediction table, a bet on big while betting is open, the wheel, the own result and the server's balance.
class TestColour30Road : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        if (!m_road.findClient())
            QSKIP(support::RoadFixture::NoClient);
        // The first round opens as the demo starts and stays open long enough for the player to join.
        qputenv("COLOUR_PREDICTION_ROUND_SECONDS", "30");
        qputenv("COLOUR_PREDICTION_CLOSED_SECONDS", "12");
        QVERIFY2(m_road.start(), qPrintable(m_road.error()));
    }

    void playerBetsAndSeesTheResult() {
        const QString table = m_road.shot("colour30-table.png");
        const QString history = m_road.shot("colour30-history.png");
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
        const support::RoadRun run = m_road.run(script, 180000);
        QVERIFY2(run.passed(), qPrintable(run.printed()));
        const QString closed = run.line("dump Canvas/HistoryPanel");
        QVERIFY2(closed.contains("\"active\":false"), qPrintable(closed));
        const QString firstPast = run.line("dump Canvas/HistoryPanel/Win0");
        QVERIFY2(firstPast.contains(QRegularExpression("\"text\":\"[0-9]\"")), qPrintable(firstPast));
        QCOMPARE(QImage(table).size(), QSize(1280, 720));
        QCOMPARE(QImage(history).size(), QSize(1280, 720));

        // One bet of the smallest chip on big, then the own result of that round and the balance.
        std::vector<Json> bets, results, wallets;
        for (const Json& record : m_road.peer().httpRecords()) {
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
        const QString caption = run.line("dump Canvas/Wheel/resultText");
        const QString wallet = run.line("dump Canvas/TopBar/UserWalletText");
        const bool big = caption.contains("Big");
        QVERIFY2(big || caption.contains("Small"), qPrintable(caption));
        QVERIFY2(wallet.contains(big ? "1260.50" : "1240.50"), qPrintable(wallet + caption));
    }

private:
    support::RoadFixture m_road;
};

QTEST_GUILESS_MAIN(TestColour30Road)
#include "tst_Colour30Road.moc"
