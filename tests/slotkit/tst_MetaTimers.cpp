/*
 * Checks the fortune wheel and the timed deal at the edges of their periods, using clocks the test
 * sets itself. For the start-up cases a stored period and a current time are prepared first, then
 * the machine is started and the state read once. For the running cases the clock is moved in
 * jumps, and a step() after each jump lets the component notice it and raise its change event.
 * Both controllers keep their periods in the preference store as "start end" in seconds. The
 * texts, angles and time spans come from functions without a scene and are tested directly.
 */
#include "MachineFixture.h"
#include "MetaGameFixture.h"
#include "slotkit/DailySpinController.h"
#include "slotkit/DailySpinWheel.h"
#include "slotkit/DealSaleController.h"
#include "slotkit/DealSaleGUIController.h"
#include "slotkit/TimeSpanHolder.h"

#include <QDateTime>
#include <QtTest>

#include <limits>

namespace {

constexpr qint64 Hour = 60 * 60;
constexpr qint64 Day = 24 * Hour;
const QStringList Loss{"23456", "34562", "45623"};

// Reads an ISO date and time into seconds. The strings end in Z and are therefore UTC, so the
// results do not depend on the time zone of the machine running the tests.
qint64 at(const char* utc) {
    return QDateTime::fromString(QString::fromLatin1(utc), Qt::ISODate).toSecsSinceEpoch();
}

} // namespace

// The meta-game's timed pieces on a hand-set clock: the daily fortune wheel's one spin a day (across
// midnight, restarts and clocks set back or forward) and the deal's working and paused periods with their
// countdown.
class TestMetaTimers : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs before every data row as well. Rows that need another time set m_now themselves, before
    // start().
    void init() {
        m_now = at("2027-03-01T12:00:00Z");
        slotkit::GlobalTimer::setClock([this] { return m_now; });
    }
    // Drops the static callback that captures this test object.
    void cleanup() { slotkit::GlobalTimer::setClock({}); }

    // The stored moment of the last spin, the clock when the scene starts and whether the spin is there
    // then; when not, how long until it is.
    void dailySpinOnceADay_data() {
        // A spunAt of 0 means that no spin is stored; any other value is the start of a period of
        // one day.
        QTest::addColumn<qint64>("spunAt");
        QTest::addColumn<qint64>("now");
        QTest::addColumn<bool>("have");
        QTest::addColumn<qint64>("rest");
        const qint64 late = at("2027-03-01T23:59:00Z");
        QTest::newRow("first run") << qint64(0) << at("2027-03-01T12:00:00Z") << true << qint64(0);
        // The date has changed but two minutes have gone by, so the rest is 86400 - 120 = 86280
        // seconds.
        QTest::newRow("just after midnight: a day is 24 hours, not a date")
            << late << at("2027-03-02T00:01:00Z") << false << Day - 2 * 60;
        QTest::newRow("one second short of the day") << late << late + Day - 1 << false << qint64(1);
        // The last second is inclusive: at exactly start + Day the spin is there.
        QTest::newRow("the day has passed") << late << late + Day << true << qint64(0);
        QTest::newRow("days later") << late << late + 5 * Day << true << qint64(0);
        // The stored end is three days ahead of the clock here. The wait is cut to one day from
        // now, so a clock set back cannot lock the spin for longer than that.
        QTest::newRow("clock set back before the spin: a day from now")
            << late << late - 2 * Day << false << Day;
        QTest::newRow("clock set forward past the day") << late << late + Day + Hour << true << qint64(0);
    }
    void dailySpinOnceADay() {
        QFETCH(qint64, spunAt);
        QFETCH(qint64, now);
        QFETCH(bool, have);
        QFETCH(qint64, rest);
        MachineFixture machine;
        machine.reelsShowing(Loss);
        if (spunAt > 0)
            engine::PreferenceStore::setString(slotkit::DailySpinController::TimerName,
                                               QStringLiteral("%1 %2").arg(spunAt).arg(spunAt + Day));
        // Set before the controller starts, as it judges the stored period at that point.
        m_now = now;
        auto* spin = machine.root->addComponent<slotkit::DailySpinController>();
        machine.start();
        QCOMPARE(spin->HaveDailySpin(), have);
        QCOMPARE(spin->RestTime(), rest);
    }

    // The spin is used once; the next comes a day later while the scene runs, and a restart in between
    // keeps it used.
    void dailySpinIsUsedOnceAndComesBack() {
        MachineFixture machine;
        machine.reelsShowing(Loss);
        auto* spin = machine.root->addComponent<slotkit::DailySpinController>();
        QList<bool> changes;
        // Added before start() so that the first announcement is caught too; it is the leading
        // true in the list checked at the end.
        spin->ChangeHaveDailySpinEvent.addListener([&](bool have) { changes << have; });
        machine.start();
        QVERIFY(spin->HaveDailySpin());
        QVERIFY(spin->ApplySpin());
        // The second call reports false in the same frame, so the spin is used up by the call and
        // not by a later update.
        QVERIFY(!spin->ApplySpin());
        QCOMPARE(spin->RestTime(), Day);

        // A separate timer of the same name sees what a restarted app would see: the use has
        // already been stored, with its end a day away.
        slotkit::GlobalTimer stored(slotkit::DailySpinController::TimerName, Day);
        QVERIFY(stored.Load());
        QCOMPARE(stored.End(), m_now + Day);

        m_now += Day - 1;
        // One second before the end, the spin must still be gone.
        step();
        QVERIFY(!spin->HaveDailySpin());
        // The clock jumps back a week: the wait starts again from now, never longer than a day.
        m_now -= 7 * Day;
        step();
        // Without the correction the rest would be 7 days and 1 second.
        QCOMPARE(spin->RestTime(), Day);
        // A day counted from the set-back moment, which shows that the wait was really moved and
        // not just displayed as a day.
        m_now += Day;
        step();
        QVERIFY(spin->HaveDailySpin());
        // One entry for each real change. Setting the clock back altered the wait but not the
        // state, so it adds nothing.
        QCOMPARE(changes, (QList<bool>{true, false, true}));
    }

    // The wheel's window: one spin lands the drawn sector under the pointer and pays its coins into the
    // purse; the spin button stays off until the next day.
    void wheelPaysTheSectorItStopsOn() {
        MachineFixture machine;
        machine.reelsShowing(Loss);
        MetaGameFixture meta(machine.root);
        machine.player->coinsKey = QStringLiteral("tv_slot_coins");
        auto* spin = machine.root->addComponent<slotkit::DailySpinController>();
        engine::GameObject* templates = machine.root->find(QStringLiteral("Templates"));
        // Built under Templates as the pattern that the controller opens.
        engine::GameObject* window = meta.rect("Wheel", templates, {0, 0}, {500, 500});
        auto* wheel = window->addComponent<slotkit::DailySpinWheel>();
        wheel->controller = spin;
        // Coins by sector index; with four sectors each covers 90 degrees.
        wheel->sectors = {10, 20, 30, 40};
        wheel->wheel = meta.rect("Disc", window, {0, 0}, {300, 300});
        engine::GameObject* spinObject = meta.rect("Spin", window, {0, -200}, {100, 40});
        wheel->spinButton = spinObject->addComponent<engine::Button>();
        wheel->resultText = meta.text(window, {0, -150}, {300, 40}, 20);
        spin->spinGamePrefab = wheel;
        machine.start();
        const engine::Money before = machine.player->Coins();

        spin->OpenSpinGame();
        step(4);
        auto* shown = dynamic_cast<slotkit::DailySpinWheel*>(meta.gui->getAllPopUps().front());
        // The opened window is a different object from the pattern, so the button, the disc and
        // the text have to be read from shown.
        QVERIFY(shown && shown != wheel);
        QVERIFY(shown->spinButton->interactable());
        shown->Spin();
        QVERIFY(shown->spinning());
        // The daily spin is used when the wheel starts, not when it lands.
        QVERIFY(!spin->HaveDailySpin());
        // The sector is drawn at the start and the turning merely leads to it, so it can be read
        // while the wheel is still moving.
        const int sector = shown->Sector();
        // A spin asked for while the wheel turns must change nothing. The purse check below would
        // show a second payment.
        shown->Spin();
        // Bounded, so a wheel that never stops fails the next check instead of hanging the run.
        for (int frame = 0; frame < 100 && shown->spinning(); ++frame)
            step();
        QVERIFY(!shown->spinning());
        const int coins = wheel->sectors[std::size_t(sector)];
        QCOMPARE(machine.player->Coins(), before + engine::Money::fromWhole(coins));
        // Takes the number of turns from the window: adding a full turn flips the sign of a
        // quaternion, so leaving turns out could give the same direction but different components.
        const float angle = slotkit::DailySpinWheel::stopAngle(sector, 4, shown->turns);
        QVERIFY(qFuzzyCompare(shown->wheel->transform()->localRotation(),
                              QQuaternion::fromAxisAndAngle(0, 0, 1, angle)));
        QCOMPARE(shown->resultText->text(), QStringLiteral("You won %1 coins").arg(coins));
        QVERIFY(!shown->spinButton->interactable());
        // The stored wallet, the server's, is not touched.
        QCOMPARE(engine::PreferenceStore::getString(QStringLiteral("wallet")), QStringLiteral("1250.50"));
    }

    // The angle is minus the sector's share of the circle, minus 360 for each turn: sector 2 of 8
    // gives -90, and sector 1 of 4 with four turns gives -(90 + 1440) = -1530.
    void stopAngleBringsTheSectorToTheTop_data() {
        QTest::addColumn<int>("sector");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("turns");
        QTest::addColumn<float>("angle");
        QTest::newRow("first sector, no turns") << 0 << 8 << 0 << 0.0f;
        QTest::newRow("third of eight") << 2 << 8 << 0 << -90.0f;
        QTest::newRow("with four turns") << 1 << 4 << 4 << -1530.0f;
    }
    void stopAngleBringsTheSectorToTheTop() {
        QFETCH(int, sector);
        QFETCH(int, count);
        QFETCH(int, turns);
        QFETCH(float, angle);
        QCOMPARE(slotkit::DailySpinWheel::stopAngle(sector, count, turns), angle);
    }

    // Hours are not folded into days and may grow past two digits: 100 hours and 61 seconds read
    // "100:01:01". Anything below zero is shown as zero.
    void dealCountdownText_data() {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("over") << qint64(0) << "00:00:00";
        QTest::newRow("below zero") << qint64(-5) << "00:00:00";
        QTest::newRow("seconds") << qint64(59) << "00:00:59";
        QTest::newRow("a minute") << qint64(60) << "00:01:00";
        QTest::newRow("an hour less a second") << qint64(3599) << "00:59:59";
        QTest::newRow("two hours") << 2 * Hour << "02:00:00";
        QTest::newRow("a day less a second") << Day - 1 << "23:59:59";
        QTest::newRow("past 99 hours") << 100 * Hour + 61 << "100:01:01";
    }
    // Parts are days, hours, minutes and seconds. The split is what comes back from the total,
    // which differs from the input where parts overflow, are negative or are too large.
    void timeSpans_data() {
        QTest::addColumn<QList<qint64>>("parts");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QList<qint64>>("split");
        QTest::newRow("nothing") << QList<qint64>{0, 0, 0, 0} << qint64(0) << QList<qint64>{0, 0, 0, 0};
        QTest::newRow("two hours") << QList<qint64>{0, 2, 0, 0} << 2 * Hour << QList<qint64>{0, 2, 0, 0};
        // 3 minutes and 4 seconds are the 184 in the total.
        QTest::newRow("every part") << QList<qint64>{1, 2, 3, 4} << Day + 2 * Hour + 184
                                    << QList<qint64>{1, 2, 3, 4};
        // 25 h 61 min 61 s: the seconds give a minute, the minutes an hour and the hours a day,
        // ending at 1 day, 2 h, 2 min and 1 s.
        QTest::newRow("parts past their unit carry over")
            << QList<qint64>{0, 25, 61, 61} << Day + 2 * Hour + 121 << QList<qint64>{1, 2, 2, 1};
        // A negative part is dropped and does not reduce the others, so one hour stays one hour.
        QTest::newRow("a negative part counts as none")
            << QList<qint64>{-3, 1, -1, 0} << Hour << QList<qint64>{0, 1, 0, 0};
        const qint64 max = slotkit::TimeSpanHolder::MaxSeconds;
        // Multiplying this many days by 86400 would overflow, so the limit has to be applied
        // before the product is formed. The longest span is a whole number of days, hence the
        // zeros in the split.
        QTest::newRow("huge days stop at the longest span")
            << QList<qint64>{std::numeric_limits<qint64>::max(), 0, 0, 0} << max
            << QList<qint64>{max / Day, 0, 0, 0};
        // The days alone reach the limit here, so adding the other parts must stop at it as well.
        QTest::newRow("huge parts together stop there too")
            << QList<qint64>{max / Day, 23, std::numeric_limits<qint64>::max(), 59} << max
            << QList<qint64>{max / Day, 0, 0, 0};
    }
    void timeSpans() {
        QFETCH(QList<qint64>, parts);
        QFETCH(qint64, total);
        QFETCH(QList<qint64>, split);
        const slotkit::TimeSpanHolder span{parts[0], parts[1], parts[2], parts[3]};
        QCOMPARE(span.TotalSeconds(), total);
        const slotkit::TimeSpanHolder back = slotkit::TimeSpanHolder::FromSeconds(total);
        QCOMPARE((QList<qint64>{back.days, back.hours, back.minutes, back.seconds}), split);
        // Splitting a total and adding it up again loses nothing, even at the longest span.
        QCOMPARE(back.TotalSeconds(), total);
    }

    void dealCountdownText() {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(slotkit::DealSaleGUIController::restText(seconds), text);
    }

    // The stored periods and the clock at start: which period runs and how long it has left.
    void dealPeriodAtStart_data() {
        // A working period lasts 2 hours and a pause 4. When neither stored period is running, the
        // one that ended last decides, and the other begins with its full length.
        QTest::addColumn<QString>("working");
        QTest::addColumn<QString>("paused");
        QTest::addColumn<bool>("isWorking");
        QTest::addColumn<qint64>("rest");
        const qint64 now = at("2027-03-01T12:00:00Z");
        const auto span = [](qint64 start, qint64 length) {
            return QStringLiteral("%1 %2").arg(start).arg(start + length);
        };
        QTest::newRow("first run: the deal works") << QString() << QString() << true << 2 * Hour;
        QTest::newRow("working, an hour in") << span(now - Hour, 2 * Hour) << QString() << true << Hour;
        // Worked until an hour ago with no pause stored. The pause begins now, so all 4 hours are
        // left and not 3.
        QTest::newRow("working ended: paused")
            << span(now - 3 * Hour, 2 * Hour) << QString() << false << 4 * Hour;
        QTest::newRow("paused, running")
            << span(now - 3 * Hour, 2 * Hour) << span(now - Hour, 4 * Hour) << false << 3 * Hour;
        // The work ended 8 hours ago and the pause 4 hours ago; the pause is the later one, so the
        // deal works again.
        QTest::newRow("paused ended last: works again")
            << span(now - 10 * Hour, 2 * Hour) << span(now - 8 * Hour, 4 * Hour) << true << 2 * Hour;
        // Here the pause ended 5 hours ago and the work 1 hour ago, so it is the pause's turn. The
        // old pause must not be taken as the one that followed this work.
        QTest::newRow("working ended after an old pause: paused")
            << span(now - 3 * Hour, 2 * Hour) << span(now - 9 * Hour, 4 * Hour) << false << 4 * Hour;
        // The stored start is an hour ahead, which would give 3 hours of rest; a fresh period of 2
        // hours replaces it.
        QTest::newRow("clock set back into a working period: starts again")
            << span(now + Hour, 2 * Hour) << QString() << true << 2 * Hour;
        QTest::newRow("unreadable store: the deal works") << "x"
                                                          << "y" << true << 2 * Hour;
    }
    void dealPeriodAtStart() {
        QFETCH(QString, working);
        QFETCH(QString, paused);
        QFETCH(bool, isWorking);
        QFETCH(qint64, rest);
        MachineFixture machine;
        machine.reelsShowing(Loss);
        // An empty string stands for a period that was never stored, so the key is left unwritten.
        if (!working.isEmpty())
            engine::PreferenceStore::setString(slotkit::DealSaleController::WorkingTimerName, working);
        if (!paused.isEmpty())
            engine::PreferenceStore::setString(slotkit::DealSaleController::PausedTimerName, paused);
        auto* deal = machine.root->addComponent<slotkit::DealSaleController>();
        deal->productId = QStringLiteral("coins_deal");
        machine.start();
        QCOMPARE(deal->IsWorking(), isWorking);
        QCOMPARE(deal->RestTime(), rest);
    }

    // While the scene runs the periods alternate and the offered product is the stored one.
    void dealAlternatesWhileRunning() {
        MachineFixture machine;
        machine.reelsShowing(Loss);
        auto* deal = machine.root->addComponent<slotkit::DealSaleController>();
        deal->productId = QStringLiteral("coins_deal");
        QList<bool> changes;
        // Listening before start() records the first state as well.
        deal->ChangeWorkingEvent.addListener([&](bool working) { changes << working; });
        machine.start();
        // Asked without a controller: the function is static and gives the product the started
        // deal has stored.
        QCOMPARE(slotkit::DealSaleController::DealProductID(), QStringLiteral("coins_deal"));
        m_now += 2 * Hour - 1;
        step();
        QVERIFY(deal->IsWorking());
        QCOMPARE(deal->RestTime(), 1);
        // The change comes at exactly 2 hours, in the first frame that sees that time.
        m_now += 1;
        step();
        QVERIFY(!deal->IsWorking());
        // The pause has its full 4 hours, counted from this frame.
        QCOMPARE(deal->RestTime(), 4 * Hour);
        m_now += 4 * Hour;
        step();
        QVERIFY(deal->IsWorking());
        QCOMPARE(changes, (QList<bool>{true, false, true}));
    }

private:
    // Replaced in init() before any test reads it.
    qint64 m_now = 0;
};

// A console application is enough, as time and frames are both advanced by the tests.
QTEST_GUILESS_MAIN(TestMetaTimers)
#include "tst_MetaTimers.moc"
