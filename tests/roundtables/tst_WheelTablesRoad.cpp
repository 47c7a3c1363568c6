#include "PeerProcess.h"
#include "support/RoadFixture.h"

#include <QImage>
#include <QtTest>

#include <algorithm>

using Json = PeerProcess::Json;

// The built client, headless, against the demo servers, once per dice, coin and wheel table: from its home
// tile into the table, a bet at the start of a betting phase, the draw, the own result and the server's
// balance, with a screenshot of the table while betting is open and one at the result (kept in
// CLIENT_ARTIFACTS_DIR when it is set).
class TestWheelTablesRoad : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        if (!m_road.findClient())
            QSKIP(support::RoadFixture::NoClient);
        // Rounds of 15 s of betting and 8 closed on every table.
        for (const char* table : {"HEAD_TAIL", "JHANDI_MUNDA", "ANIMAL_ROULETTE", "CAR_ROULETTE"}) {
            qputenv(QByteArray(table) + "_BETTING_SECONDS", "15");
            qputenv(QByteArray(table) + "_CLOSED_SECONDS", "8");
        }
    }

    // Each table is played by a newly installed client against a new demo server.
    void init() { QVERIFY2(m_road.start(), qPrintable(m_road.error())); }
    void cleanup() { m_road.peer().stop(); }

    void playerBetsAndSeesTheResult_data() {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("tile");
        QTest::addColumn<QString>("manager");
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("placeBet");
        QTest::addColumn<QString>("getResult");
        // The balances a lost or won stake of 10 from 1250.50 leaves.
        QTest::addColumn<QStringList>("balances");
        QTest::newRow("head and tail") << "Tab4"
                                       << "head_tails"
                                       << "HTManager"
                                       << "Head"
                                       << "0"
                                       << "//api/HeadTail/place_bet"
                                       << "//api/HeadTail/get_result" << QStringList{"1240.50", "1260.50"};
        QTest::newRow("jhandi munda")
            << "Tab2"
            << "jhandi_munda"
            << "JhandiMundaManager"
            << "Diamond"
            << "3"
            << "//api/JhandiMunda/place_bet"
            << "//api/JhandiMunda/get_result"
            << QStringList{"1240.50", "1260.50", "1270.50", "1280.50", "1290.50", "1300.50", "1310.50"};
        QTest::newRow("animal roulette")
            << "Tab3"
            << "animal_roulette"
            << "AnimalRoulletManager"
            << "Wolf"
            << "4"
            << "//api/AnimalRoulette/place_bet"
            << "//api/AnimalRoulette/get_result" << QStringList{"1240.50", "1320.50"};
        QTest::newRow("car roulette") << "Tab3"
                                      << "car_roulette"
                                      << "CarRouletteManager"
                                      << "Porche"
                                      << "6"
                                      << "/api/CarRoulette/place_bet"
                                      << "/api/CarRoulette/get_result" << QStringList{"1240.50", "1320.50"};
    }
    void playerBetsAndSeesTheResult() {
        QFETCH(QString, tab);
        QFETCH(QString, tile);
        QFETCH(QString, manager);
        QFETCH(QString, area);
        QFETCH(QString, code);
        QFETCH(QString, placeBet);
        QFETCH(QString, getResult);
        QFETCH(QStringList, balances);
        const QString betting = m_road.shot(tile + "-betting.png");
        const QString result = m_road.shot(tile + "-result.png");
        const QString tilePath = "Canvas/gamecontent/Content/" + tile;
        const QStringList script =
            support::demoLogin() +
            QStringList{
                "advance 1",
                // The table's tab, then its tile: the first tap downloads the table, the second opens it.
                "tap Canvas/Tabs/" + tab,
                "advance 1",
                "tap " + tilePath,
                "wait-active " + tilePath + "/Overlay 30",
                "wait-inactive " + tilePath + "/Overlay 60",
                "tap " + tilePath,
                "wait-active Canvas/" + manager + " 30",
                // A bet at the start of a betting phase, then that round's draw.
                "wait-active Canvas/OnlineUsers 60",
                "wait-inactive Canvas/OnlineUsers 60",
                "wait-active Canvas/OnlineUsers 60",
                "tap Canvas/" + area,
                "wait-dump Canvas/" + area + "/Own ₹10.00 30",
                "advance 2",
                "screenshot \"" + betting + "\"",
                "wait-inactive Canvas/OnlineUsers 60",
                "advance 5.5",
                "screenshot \"" + result + "\"",
                // The own result and the balance are in before the next betting phase.
                "wait-active Canvas/OnlineUsers 60",
                "dump Canvas/TopBar/UserWalletText",
                "tap Canvas/TopBar/BackButton",
                "wait-active Canvas/HomePage 30",
                "quit",
            };
        const support::RoadRun run = m_road.runAfresh(script, 240000);
        QVERIFY2(run.passed(), qPrintable(run.printed()));

        // One bet of the smallest chip, then the own result of that round and the balance.
        std::vector<Json> bets, results, wallets;
        for (const Json& record : m_road.peer().httpRecords()) {
            if (record["path"] == placeBet.toStdString())
                bets.push_back(record["multipart"]);
            else if (record["path"] == getResult.toStdString())
                results.push_back(record["multipart"]);
            else if (record["path"] == "/api/User/wallet" && !bets.empty())
                wallets.push_back(record);
        }
        QCOMPARE(bets.size(), std::size_t(1));
        QCOMPARE(bets[0][3]["value"], Json(code.toStdString()));
        QCOMPARE(bets[0][4]["value"], Json("10"));
        QVERIFY(std::any_of(results.begin(), results.end(),
                            [&](const Json& asked) { return asked[2]["value"] == bets[0][2]["value"]; }));
        QVERIFY(!wallets.empty());
        const QString wallet = run.line("dump Canvas/TopBar/UserWalletText");
        QVERIFY2(std::any_of(balances.begin(), balances.end(),
                             [&](const QString& b) { return wallet.contains(b); }),
                 qPrintable(wallet));
        for (const QString& picture : {betting, result})
            QCOMPARE(QImage(picture).size(), QSize(1280, 720));
    }

private:
    support::RoadFixture m_road;
};

QTEST_GUILESS_MAIN(TestWheelTablesRoad)
#include "tst_WheelTablesRoad.moc"
