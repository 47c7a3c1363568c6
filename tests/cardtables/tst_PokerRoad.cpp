#include "PeerProcess.h"
#include "support/RoadFixture.h"

#include <QImage>
#include <QtTest>

using Json = PeerProcess::Json;

// The built client, headless, against the demo peer's poker table: from the home tile through the room
// list to the table and one hand as a player would play it, with a screenshot of the table (kept in
// CLIENT_ARTIFACTS_DIR when it is set).
class TestPokerRoad : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        if (!m_road.findClient())
            QSKIP(support::RoadFixture::NoClient);
        QVERIFY2(m_road.start(), qPrintable(m_road.error()));
    }

    // Tile, room list, table, a call, a pack on the flop, the bot's win and the server's balance.
    void playerCallsThenPacks() {
        const QString table = m_road.shot("poker-table.png");
        const QStringList script =
            support::demoLogin() +
            QStringList{
                "advance 1",
                // The first tap downloads the game, the second opens it.
                "tap Canvas/gamecontent/Content/poker",
                "wait-active Canvas/gamecontent/Content/poker/Overlay 30",
                "wait-inactive Canvas/gamecontent/Content/poker/Overlay 60",
                "tap Canvas/gamecontent/Content/poker",
                "wait-active Canvas/PokerTableListing/List/Content/Room1/Play 30",
                "dump Canvas/PokerTableListing/List/Content/Room2/Bet",
                "tap Canvas/PokerTableListing/List/Content/Room1/Play",
                // The countdown, the deal and the player's first turn: the small blind owes the big one.
                "wait-active Canvas/Table/CallRaisePanel 40",
                "dump Canvas/Table/CallRaisePanel/RaiseButton/Text",
                // The player's turn shows as the ring around his seat once the deal has landed.
                "wait-active Canvas/Table/Seat0/Ring 30",
                "screenshot \"" + table + "\"",
                "tap Canvas/Table/CallRaisePanel/CallButton",
                // The bot checks: the flop opens and the player may check.
                "wait-active Canvas/Table/CheckPanel 30",
                "dump Canvas/Table/Board/Card2",
                "tap Canvas/Table/CheckPanel/PackButton",
                "wait-active Canvas/Table/Seat1/Winner 30",
                "dump Canvas/Table/Seat0/Wallet",
                "quit",
            };

        const support::RoadRun run = m_road.run(script, 120000);
        QVERIFY2(run.passed(), qPrintable(run.printed()));
        QCOMPARE(QImage(table).size(), QSize(1280, 720));

        const QString secondRoom = run.line("dump Canvas/PokerTableListing/List/Content/Room2/Bet");
        QVERIFY2(secondRoom.contains(QStringLiteral("Bet starts from \u20B92500.00")),
                 qPrintable(secondRoom));
        // Twice the pot (the small blind 50 and the big one 100).
        const QString raise = run.line("dump Canvas/Table/CallRaisePanel/RaiseButton/Text");
        QVERIFY2(raise.contains(QStringLiteral("\"RAISE \u20B9300.00\"")), qPrintable(raise));
        // The small blind and the call (50 each) left the balance; the bot took the pot.
        const QString wallet = run.line("dump Canvas/Table/Seat0/Wallet");
        QVERIFY2(wallet.contains(QStringLiteral("\"\u20B91150.50\"")), qPrintable(wallet));

        QStringList events;
        for (const Json& socket : m_road.peer().socketRecords())
            if (socket["namespace"] == "/poker")
                for (const Json& emit : socket["emits"])
                    events << QString::fromStdString(emit["event"].get<std::string>());
        QCOMPARE(events, QStringList({"table-users", "start-game", "chaal", "pack-game"}));
    }

private:
    support::RoadFixture m_road;
};

QTEST_GUILESS_MAIN(TestPokerRoad)
#include "tst_PokerRoad.moc"
