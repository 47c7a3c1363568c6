#include "PeerProcess.h"
#include "support/RoadFixture.h"

#include <QtTest>

using Json = PeerProcess::Json;

// The built client, headless, against the demo servers: from the home tile into the timed slot room, one
// bet while a round is open, the round's close with the server's grid landing on the reels, its winning
// lines, the player's own result and the server's balance. Screenshots of the betting phase, the landed
// grid with a winning line and the result go to CLIENT_ARTIFACTS_DIR when it is set.
class TestSlotRoomRoad : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        if (!m_road.findClient())
            QSKIP(support::RoadFixture::NoClient);
        // Every round draws the grid that wins on the middle and the bottom line.
        qputenv("SLOT_GAME_GRIDS", "win");
        qputenv("SLOT_GAME_BETTING_SECONDS", "10");
        qputenv("SLOT_GAME_CLOSED_SECONDS", "16");
        QVERIFY2(m_road.start(), qPrintable(m_road.error()));
    }

    void playerBetsAndSeesTheGridLinesAndResult() {
        const QString betting = m_road.shot("slot-room-betting.png");
        const QString landed = m_road.shot("slot-room-winning-line.png");
        const QString result = m_road.shot("slot-room-result.png");
        const QStringList script =
            support::demoLogin() +
            QStringList{
                "tap Canvas/Tabs/Tab5",
                "wait-active Canvas/gamecontent/Content/slot_room 10",
                // The first tap downloads the room, the second opens it.
                "tap Canvas/gamecontent/Content/slot_room",
                "wait-active Canvas/gamecontent/Content/slot_room/Overlay 30",
                "wait-inactive Canvas/gamecontent/Content/slot_room/Overlay 60",
                "tap Canvas/gamecontent/Content/slot_room",
                "wait-active Canvas/SlotManager 60",
                "wait-inactive LoaderCanvas/LoadGroup 30",
                // A whole betting phase: the round on screen closes, the next opens with its banner.
                "wait-dump Canvas/TimerPanel/timertext \"\\\"text\\\":\\\"0\\\"\" 60",
                "wait-active Canvas/showstop 60",
                "advance 0.9",
                "screenshot \"" + betting + "\"",
                "tap Canvas/BetPanel/BetButton",
                "wait-dump Canvas/BetPanel/BetAmount 10.00 30",
                "dump Canvas/BetPanel/BetButton",
                "dump Canvas/TopBar/UserWalletText",
                "wait-dump Canvas/TimerPanel/timertext \"\\\"text\\\":\\\"0\\\"\" 60",
                "wait-active Canvas/Board/Lines/1 60",
                // A whole flash of the line later, it is at full strength.
                "advance 1",
                "screenshot \"" + landed + "\"",
                "dump Canvas/SlotManager",
                "wait-active Canvas/WinPopup 60",
                "advance 1",
                "screenshot \"" + result + "\"",
                "dump Canvas/WinPopup/Amount",
                "dump Canvas/TopBar/UserWalletText",
                "wait-inactive Canvas/Board/Lines/1 30",
                "wait-active Canvas/Board/Lines/3 30",
                "quit",
            };
        const support::RoadRun run = m_road.run(script, 240000);
        QVERIFY2(run.passed(), qPrintable(run.printed() + run.log().right(3000)));

        QVERIFY2(run.line("dump Canvas/BetPanel/BetButton").contains("BET PLACED"),
                 qPrintable(run.line("dump Canvas/BetPanel/BetButton")));
        // The bet of 10 is off the balance the server sent back.
        QVERIFY2(run.line("dump Canvas/TopBar/UserWalletText").contains("₹1240.50"),
                 qPrintable(run.printed()));
        // The grid the server drew, mapped to the room's symbols, row by row from the top.
        const QString room = run.line("dump Canvas/SlotManager");
        QVERIFY2(room.contains("\"IntReelGrid\":\"1,3,0,2,1,2,2,2,4,2,3,3,3,1,0\""), qPrintable(room));
        // Won 10 x (10 + 3) on the two lines; the balance is the server's after the win.
        QVERIFY2(run.line("dump Canvas/WinPopup/Amount").contains("₹130.00"),
                 qPrintable(run.line("dump Canvas/WinPopup/Amount")));
        const QString after = run.lastLine("dump Canvas/TopBar/UserWalletText");
        QVERIFY2(after.contains("₹1370.50"), qPrintable(after));

        // One bet with the round's id and the line bet, then the result of that round.
        std::vector<Json> bets, results;
        for (const Json& record : m_road.peer().httpRecords()) {
            if (record["path"] == "/api/user/slot_spin")
                bets.push_back(record);
            else if (record["path"] == "/api/slotgame/get_result")
                results.push_back(record);
        }
        QCOMPARE(bets.size(), std::size_t(1));
        const Json& form = bets[0]["multipart"];
        QCOMPARE(form[2]["name"], Json("game_id"));
        QCOMPARE(form[3]["name"], Json("amount"));
        QCOMPARE(form[3]["value"], Json("10"));
        QVERIFY(std::any_of(results.begin(), results.end(),
                            [&](const Json& r) { return r["multipart"][2]["value"] == form[2]["value"]; }));
    }

private:
    support::RoadFixture m_road;
};

QTEST_GUILESS_MAIN(TestSlotRoomRoad)
#include "tst_SlotRoomRoad.moc"
