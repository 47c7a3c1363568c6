#include "PeerProcess.h"
#include "engine/format/Money.h"
#include "support/RoadFixture.h"

#include <QImage>
#include <QRegularExpression>
#include <QtTest>

// The built client, headless, against the stand-in servers in demo mode: from the home screen's tile into
// the instant slot, one spin, and the balance the demo server holds after the payout.
class TestInstantSlotRoad : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        if (!m_road.findClient())
            QSKIP(support::RoadFixture::NoClient);
        QVERIFY2(m_road.start(), qPrintable(m_road.error()));
    }

    void playerSpinsFromTheHomeTileAndIsPaidOut() {
        const QString shot = m_road.shot("instant-slot.png");
        const QString winShot = m_road.shot("instant-slot-win.png");
        const QString infoShot = m_road.shot("instant-slot-info.png");
        const QStringList script =
            support::demoLogin() +
            QStringList{
                "tap Canvas/Tabs/Tab5",
                "wait-active Canvas/gamecontent/Content/instant_slot 10",
                // The first tap downloads the game, the second opens it.
                "tap Canvas/gamecontent/Content/instant_slot",
                "advance 1",
                "tap Canvas/gamecontent/Content/instant_slot",
                "wait-active Canvas/InstantSlot 30",
                "dump Canvas/TopBar/userWalletText",
                "tap Canvas/BottomBar/SpinButton",
                "wait-active Canvas/DisableTouch 5",
                // The demo's first spin wins: the reels stop, the win shows and the payout is booked.
                "wait-active Canvas/WinPopUp 30",
                "dump Canvas/WinBox/mainWintext",
                "advance 0.5",
                "screenshot \"" + winShot + "\"",
                // Behind the win, the rays turn and change colour.
                "dump Canvas/WinPopUp/Rays",
                "advance 2.5",
                "dump Canvas/TopBar/userWalletText",
                "screenshot \"" + shot + "\"",
                // The spin's summary is read in the info panel.
                "tap Canvas/InfoButton",
                "wait-active Canvas/PayoutPanel 5",
                "screenshot \"" + infoShot + "\"",
                "dump Canvas/PayoutPanel/resultSummary",
                "quit",
            };
        const support::RoadRun run = m_road.run(script, 120000);
        QVERIFY2(run.passed(), qPrintable(run.printed()));
        const QRegularExpression text(R"re("text":"₹([0-9.]+)")re");
        const QString before = run.line("dump Canvas/TopBar/userWalletText");
        QVERIFY2(text.match(before).captured(1) == "1250.50", qPrintable(before));
        const QString won = run.line("dump Canvas/WinBox/mainWintext");
        const QRegularExpressionMatch win = text.match(won);
        QVERIFY2(win.hasMatch() && win.captured(1).toDouble() > 0, qPrintable(won));
        const QString rays = run.line("dump Canvas/WinPopUp/Rays");
        QVERIFY2(rays.contains("\"animating\":true") && rays.contains("RotateMe"), qPrintable(rays));
        QCOMPARE(QImage(winShot).size(), QSize(1280, 720));
        const QString summary = run.line("dump Canvas/PayoutPanel/resultSummary");
        QVERIFY2(summary.contains("\"text\":\"Return to Player Rs: "), qPrintable(summary));

        // The balance is the demo server's: the bet of 10 taken, the win it gave, shown and paid, added.
        const engine::Money balance = engine::Money::fromWhole(1240) + engine::Money::parse(u"0.50").value() +
                                      engine::Money::parse(win.captured(1)).value();
        const QString wallet = run.lastLine("dump Canvas/TopBar/userWalletText");
        QVERIFY2(text.match(wallet).captured(1) == balance.twoDecimals(),
                 qPrintable(wallet + " " + balance.twoDecimals()));
        int spins = 0;
        int payouts = 0;
        for (const PeerProcess::Json& record : m_road.peer().httpRecords()) {
            spins += record["path"] == "/api/user/slot_spin";
            payouts += record["path"] == "/api/user/slot_payout";
        }
        QCOMPARE(spins, 1);
        QCOMPARE(payouts, 1);
    }

private:
    support::RoadFixture m_road;
};

QTEST_GUILESS_MAIN(TestInstantSlotRoad)
#include "tst_InstantSlotRoad.moc"
