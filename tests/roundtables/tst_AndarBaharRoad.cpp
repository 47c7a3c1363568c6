#include "PeerProcess.h"
#include "support/RoadFixture.h"

#include <QImage>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <map>

using Json = PeerProcess::Json;

// The built client, headless, against the demo servers: from the home tile into the andar bahar table, away
// to the background and back, a bet while betting is open, the draw, the own result and the refreshed
// balance, then back home and in again.
class TestAndarBaharRoad : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        if (!m_road.findClient())
            QSKIP(support::RoadFixture::NoClient);
        // Rounds of 15 s of betting and 10 closed, each with a long draw of 24 cards.
        qputenv("ANDAR_BAHAR_BETTING_SECONDS", "15");
        qputenv("ANDAR_BAHAR_CLOSED_SECONDS", "10");
        qputenv("ANDAR_BAHAR_DRAW_CARDS", "24");
        QVERIFY2(m_road.start(), qPrintable(m_road.error()));
    }

    void playerBetsAndSeesTheResult() {
        const QString betting = m_road.shot("andarbahar-betting.png");
        const QString draw = m_road.shot("andarbahar-draw.png");
        const QStringList script =
            support::demoLogin() +
            QStringList{
                "advance 1",
                // The first tap downloads the table, the second opens it.
                "tap Canvas/gamecontent/Content/andar_bahar",
                "wait-active Canvas/gamecontent/Content/andar_bahar/Overlay 30",
                "wait-inactive Canvas/gamecontent/Content/andar_bahar/Overlay 60",
                "tap Canvas/gamecontent/Content/andar_bahar",
                "wait-active Canvas/AndarBaharManager 30",
                "wait-active Canvas/OnlineUsers 30",
                // Away and back: the table rebuilds its connection and follows the rounds on it.
                "background",
                "advance 1",
                "foreground",
                // A bet at the start of a betting phase, then that round's end.
                "wait-inactive Canvas/OnlineUsers 60",
                "wait-active Canvas/OnlineUsers 60",
                "tap Canvas/Andar",
                "advance 3",
                "screenshot \"" + betting + "\"",
                "wait-inactive Canvas/OnlineUsers 60",
                "dump Canvas/Andar/Own",
                // The banner, then the deal of every card, 0.2 s each.
                "advance 7.2",
                "screenshot \"" + draw + "\"",
                "dump Canvas/CardTable",
                // The own result and the balance are in before the next betting phase.
                "wait-active Canvas/OnlineUsers 60",
                "dump Canvas/TopBar/UserWalletText",
                "dump Canvas/Seats/Seat0/UserCome/ProfileImage",
                "tap Canvas/TopBar/BackButton",
                "wait-active Canvas/HomePage 30",
                "advance 1",
                "tap Canvas/gamecontent/Content/andar_bahar",
                "wait-active Canvas/AndarBaharManager 30",
                "quit",
            };
        const support::RoadRun run = m_road.run(script, 180000);
        QVERIFY2(run.passed(), qPrintable(run.printed()));
        const QString own = run.line("dump Canvas/Andar/Own");
        QVERIFY2(own.contains("\"text\":\"₹10.00\""), qPrintable(own));
        // Every card of the draw lies on the table, the deciding one last.
        const QString dealt = run.line("dump Canvas/CardTable");
        QCOMPARE(dealt.count(QRegularExpression("\"name\":\"(rp|bl|rs|bp)[0-9ajqk]+\"")), 24);
        QCOMPARE(QImage(betting).size(), QSize(1280, 720));
        QCOMPARE(QImage(draw).size(), QSize(1280, 720));

        // One bet of the smallest chip on andar, then the own result of that round and the balance.
        std::vector<Json> bets, results, wallets;
        double betTime = 0;
        for (const Json& record : m_road.peer().httpRecords()) {
            if (record["path"] == "/api/AnderBahar/place_bet") {
                bets.push_back(Json::parse(record["jsonText"].get<std::string>()));
                betTime = record["time"].get<double>();
            } else if (record["path"] == "//api/AnderBahar/get_result")
                results.push_back(record);
            else if (record["path"] == "/api/User/wallet" && !bets.empty())
                wallets.push_back(record);
        }
        QCOMPARE(bets.size(), std::size_t(1));
        QCOMPARE(bets[0]["bet"], Json("0"));
        QCOMPARE(bets[0]["amount"], Json("10"));
        QVERIFY(std::any_of(results.begin(), results.end(), [&](const Json& result) {
            return result["multipart"][2]["value"] == bets[0]["game_id"];
        }));
        QVERIFY(!wallets.empty());
        // Lost, the stake is gone; won, it came back twice.
        const QString wallet = run.line("dump Canvas/TopBar/UserWalletText");
        QVERIFY2(wallet.contains("1240.50") || wallet.contains("1260.50"), qPrintable(wallet));

        // The return, before the bet, closed the first connection and opened one that joined the table as the
        // first did.
        std::vector<Json> sockets;
        for (const Json& socket : m_road.peer().socketRecords())
            if (socket["namespace"] == "/ander_bahar")
                sockets.push_back(socket);
        QVERIFY(sockets.size() >= 2);
        QVERIFY(!sockets[0]["disconnect"].is_null());
        QVERIFY(sockets[0]["disconnect"]["time"].get<double>() < betTime);
        QVERIFY(sockets[1]["time"].get<double>() < betTime);
        for (const Json& socket : {sockets[0], sockets[1]}) {
            QVERIFY(!socket["emits"].empty());
            QCOMPARE(socket["emits"][0]["event"], Json("ander_bahar_timer"));
            QCOMPARE(socket["emits"][0]["args"], Json::array({"ander_bahar_timer"}));
        }

        // The bot seat shows its picture; over every status of the rounds, and the way home and back in,
        // each picture was downloaded once.
        const QString picture = run.line("dump Canvas/Seats/Seat0/UserCome/ProfileImage");
        QVERIFY2(picture.contains("/data/post/avatar_2.png"), qPrintable(picture));
        std::map<std::string, int> downloads;
        for (const Json& record : m_road.peer().httpRecords())
            if (record["method"] == "GET" && !record["path"].get<std::string>().starts_with("/content"))
                ++downloads[record["path"].get<std::string>()];
        QVERIFY(downloads.count("/data/post/avatar_2.png"));
        for (const auto& [path, count] : downloads)
            QVERIFY2(count == 1, qPrintable(QString::fromStdString(path) + " " + QString::number(count)));
    }

private:
    support::RoadFixture m_road;
};

QTEST_GUILESS_MAIN(TestAndarBaharRoad)
#include "tst_AndarBaharRoad.moc"
