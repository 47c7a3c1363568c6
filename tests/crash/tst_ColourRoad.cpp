#include "PeerProcess.h"
#include "support/RoadFixture.h"

#include <QImage>
#include <QtTest>

using Json = PeerProcess::Json;

// The built client, headless, against the demo peer's colour prediction: from the home tile into the game
// and through one round as a player would play it, with screenshots of the bet and the win (kept in
// CLIENT_ARTIFACTS_DIR when it is set).
class TestColourRoad : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        if (!m_road.findClient())
            QSKIP(support::RoadFixture::NoClient);
        // Short rounds that always draw 7.
        qputenv("COLOUR_PREDICTION_ROUND_SECONDS", "12");
        qputenv("COLOUR_PREDICTION_CLOSED_SECONDS", "4");
        qputenv("COLOUR_PREDICTION_DIGITS", "7");
        QVERIFY2(m_road.start(), qPrintable(m_road.error()));
    }

    // Tile, scene, a stake in the countdown, the flight, the cash-out, the win and the server's balance.
    // Tile, scene, a stake on a digit while bets are taken, the result and the server's balance.
    void playerBetsOnADigitAndWins() {
        const QString board = m_road.shot("colour-prediction-bet.png");
        const QString won = m_road.shot("colour-prediction-win.png");
        const QStringList script =
            support::demoLogin() +
            QStringList{
                "advance 1",
                // The first tap downloads the game, the second opens it.
                "tap Canvas/gamecontent/Content/ColorPrediction",
                "wait-active Canvas/gamecontent/Content/ColorPrediction/Overlay 30",
                "wait-inactive Canvas/gamecontent/Content/ColorPrediction/Overlay 60",
                "tap Canvas/gamecontent/Content/ColorPrediction",
                "wait-active Canvas/Board/Digit7 30",
                // Joined during a round: wait for it to end and the next one's "PLACE BET".
                "wait-active Canvas/Stop 30",
                "wait-active Canvas/Waiting 30",
                "wait-active Canvas/Stop 30",
                "tap Canvas/Board/Digit7",
                "wait-active Canvas/BetPanel 30",
                "tap Canvas/BetPanel/Amount100",
                "tap Canvas/BetPanel/Plus",
                "tap Canvas/BetPanel/Plus",
                "tap Canvas/BetPanel/ConfirmButton",
                "wait-active Canvas/Board/Digit7/Marker 30",
                "dump Canvas/Board/Digit7/Marker",
                "screenshot \"" + board + "\"",
                "wait-active Canvas/WinPanel 40",
                "screenshot \"" + won + "\"",
                "dump Canvas/WinPanel/Colour",
                "wait-dump Canvas/TopBar/UserAmount 3650.50 30",
                "dump Canvas/TopBar/UserAmount",
                // Add cash leaves the round for the wallet's add-cash screen.
                "tap Canvas/TopBar/AddCash",
                "wait-exists Canvas/PaymentManager 60",
                "quit",
            };

        const support::RoadRun run = m_road.run(script, 120000);
        QVERIFY2(run.passed(), qPrintable(run.printed()));
        QCOMPARE(QImage(board).size(), QSize(1280, 720));

        // One stake of 100 x 3 on 7, as the server booked it; 7 is drawn and pays nine times.
        int bets = 0;
        const Json records = m_road.peer().records()["http"];
        for (const Json& record : records) {
            if (record["path"] == "/api/ColorPrediction/place_bet") {
                ++bets;
                const Json sent = Json::parse(record["jsonText"].get<std::string>());
                QCOMPARE(sent["bet"].get<std::string>(), std::string("7"));
                QCOMPARE(sent["amount"].get<std::string>(), std::string("300"));
            }
        }
        QCOMPARE(bets, 1);
        const QString marker = run.line("dump Canvas/Board/Digit7/Marker");
        QVERIFY2(marker.contains("\"₹300.00\""), qPrintable(marker));
        const QString colour = run.line("dump Canvas/WinPanel/Colour");
        QVERIFY2(colour.contains("\"Green\""), qPrintable(colour));
        const QString balance = run.line("dump Canvas/TopBar/UserAmount");
        QVERIFY2(balance.contains("\"₹3650.50\""), qPrintable(balance));
        // The round's profile refresh names the player "user_id".
        bool refreshed = false;
        for (const Json& record : records)
            if (record["path"] == "/api/User/profile")
                for (const char* encoding : {"multipart", "urlencoded"})
                    for (const Json& part : record.value(encoding, Json::array()))
                        refreshed = refreshed || part["name"] == "user_id";
        QVERIFY(refreshed);
    }

private:
    support::RoadFixture m_road;
};

QTEST_GUILESS_MAIN(TestColourRoad)
#include "tst_ColourRoad.moc"
