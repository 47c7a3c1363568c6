#include "PeerProcess.h"
#include "support/RoadFixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

using Json = PeerProcess::Json;

// The built client, headless, against the demo servers, at each card and dice table: from its home tile
// into the table, a bet while betting is open, the draw, the own result and the server's balance, then
// back home. Screenshots of the betting phase and of the result go to CLIENT_ARTIFACTS_DIR when it is set.
class TestCardDrawRoads : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        if (!m_road.findClient())
            QSKIP(support::RoadFixture::NoClient);
        for (const char* table :
             {"ANDAR_BAHAR_PLUS", "DRAGON_TIGER", "SEVEN_UP_DOWN", "BACCARAT", "RED_BLACK", "JACKPOT"}) {
            qputenv(QByteArray(table) + "_BETTING_SECONDS", "12");
            qputenv(QByteArray(table) + "_CLOSED_SECONDS", "12");
        }
        QVERIFY2(m_road.start(), qPrintable(m_road.error()));
    }

    void playerBetsAndSeesTheResult_data() {
        QTest::addColumn<QString>("tile");
        QTest::addColumn<QString>("manager");
        QTest::addColumn<QString>("area");
        QTest::addColumn<std::string>("placeBet");
        QTest::addColumn<std::string>("getResult");
        QTest::addColumn<std::string>("code");
        QTest::addColumn<std::string>("nsp");
        QTest::newRow("andar bahar plus") << "andar_bahar_plus"
                                          << "AndarBaharPlusManager"
                                          << "Andar" << std::string("//api/AnderBaharPlus/place_bet")
                                          << std::string("//api/AnderBaharPlus/get_result")
                                          << std::string("0") << std::string("/ander_bahar_plus");
        QTest::newRow("dragon tiger")
            << "dragon_tiger"
            << "DragonTigerManager"
            << "Dragon" << std::string("/api/DragonTiger/place_bet")
            << std::string("/api/DragonTiger/get_result") << std::string("0") << std::string("/dragon_tiger");
        QTest::newRow("7 up down") << "seven_up_down"
                                   << "sevenupdownmanager"
                                   << "Up" << std::string("/api/SevenUp/place_bet")
                                   << std::string("//api/SevenUp/get_result") << std::string("1")
                                   << std::string("/seven_up_down");
        QTest::newRow("baccarat") << "bacarate"
                                  << "BaccaratManager"
                                  << "Player" << std::string("//api/Baccarat/place_bet")
                                  << std::string("//api/baccarat/get_result") << std::string("0")
                                  << std::string("/baccarat");
        QTest::newRow("red and black")
            << "red_vs_black"
            << "RBManager"
            << "Red" << std::string("//api/RedBlack/place_bet") << std::string("//api/RedBlack/get_result")
            << std::string("1") << std::string("/red_black");
        QTest::newRow("jackpot teen patti")
            << "jackpot_teen_patti"
            << "JPTSocketManager"
            << "HighCard" << std::string("//api/jackpot/place_bet") << std::string("//api/jackpot/get_result")
            << std::string("1") << std::string("/jackpot");
    }
    void playerBetsAndSeesTheResult() {
        QFETCH(QString, tile);
        QFETCH(QString, manager);
        QFETCH(QString, area);
        QFETCH(std::string, placeBet);
        QFETCH(std::string, getResult);
        QFETCH(std::string, code);
        QFETCH(std::string, nsp);
        const QString betting = m_road.shot(tile + "-betting.png");
        const QString result = m_road.shot(tile + "-result.png");
        const QString tilePath = "Canvas/gamecontent/Content/" + tile;
        const QString controller = "Canvas/" + manager;
        // The controller's betting phase, as its dump shows it.
        const QString open = "wait-dump " + controller + " \"\\\"online\\\":true\" 60";
        const QString closed = "wait-dump " + controller + " \"\\\"online\\\":false\" 60";
        const QStringList script =
            support::demoLogin() + QStringList{
                                       "advance 1",
                                       // The first tap downloads the table, the second opens it.
                                       "tap " + tilePath,
                                       "wait-active " + tilePath + "/Overlay 30",
                                       "wait-inactive " + tilePath + "/Overlay 60",
                                       "tap " + tilePath,
                                       "wait-active Canvas/" + manager + " 30",
                                       // A bet at the start of a betting phase, then that round's end.
                                       closed,
                                       open,
                                       "dump Canvas/TopBar/UserWalletText",
                                       "tap Canvas/" + area,
                                       "advance 2",
                                       "screenshot \"" + betting + "\"",
                                       closed,
                                       "dump Canvas/" + area + "/Own",
                                       "advance 4",
                                       "screenshot \"" + result + "\"",
                                       // The own result and the balance are in before the next betting phase.
                                       open,
                                       "dump Canvas/TopBar/UserWalletText",
                                       "tap Canvas/TopBar/BackButton",
                                       "wait-active Canvas/HomePage 30",
                                       "quit",
                                   };
        // Each table's road starts signed out, in a data folder of its own.
        const QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const support::RoadRun run = m_road.run(script, folder, 240000);
        QVERIFY2(run.passed(), qPrintable(run.printed()));
        const QString own = run.line("dump Canvas/" + area + "/Own");
        QVERIFY2(own.contains("\"text\":\"₹10.00\""), qPrintable(own));

        // One bet of the smallest chip, then the own result of that round and the balance.
        std::vector<Json> bets;
        bool resultAsked = false;
        bool walletAsked = false;
        for (const Json& record : m_road.peer().httpRecords()) {
            if (record["path"] == placeBet)
                bets.push_back(record);
            else if (record["path"] == getResult && !bets.empty())
                resultAsked =
                    resultAsked || record["multipart"][2]["value"] == bets[0]["multipart"][2]["value"];
            else if (record["path"] == "/api/User/wallet" && !bets.empty())
                walletAsked = true;
        }
        QCOMPARE(bets.size(), std::size_t(1));
        QCOMPARE(bets[0]["multipart"][3]["value"], Json(code));
        QCOMPARE(bets[0]["multipart"][4]["value"], Json("10"));
        QVERIFY(resultAsked);
        QVERIFY(walletAsked);
        // Lost, the stake is gone; won, it came back twice (the dumps are the first and the last).
        const auto amount = [](const QString& dumped) {
            const qsizetype sign = dumped.indexOf(QStringLiteral("₹"));
            return dumped.mid(sign + 1, dumped.indexOf('"', sign) - sign - 1).remove(',').toDouble();
        };
        const double before = amount(run.line("dump Canvas/TopBar/UserWalletText"));
        const double after = amount(run.lastLine("dump Canvas/TopBar/UserWalletText"));
        QVERIFY2(qFuzzyCompare(after, before - 10) || qFuzzyCompare(after, before + 10),
                 qPrintable(QString::number(before) + " " + QString::number(after)));
        QVERIFY(QFile::exists(betting));
        QVERIFY(QFile::exists(result));
        // The table joined its namespace.
        const Json sockets = m_road.peer().socketRecords();
        QVERIFY(std::any_of(sockets.begin(), sockets.end(),
                            [&](const Json& socket) { return socket["namespace"] == nsp; }));
    }

private:
    support::RoadFixture m_road;
};

QTEST_GUILESS_MAIN(TestCardDrawRoads)
#include "tst_CardDrawRoads.moc"
