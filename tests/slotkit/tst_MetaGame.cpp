/*
 * Runs the global timer, the daily reward and the level display through real components while the
 * test moves a plain integer as the time. Tests that need running components build the machine,
 * write stored values and component fields, and then call start(), because what a component finds
 * at that moment is what many of the checks are about. After that, time moves in two ways:
 * changing m_now moves the wall clock, and step() runs frames in which the components notice the
 * change. Results are read back from the window's widgets, the raised events and the preference
 * store.
 */
#include "MachineFixture.h"
#include "MetaGameFixture.h"
#include "slotkit/SessionTimer.h"

#include <QtTest>

namespace {

constexpr qint64 Day = 24 * 60 * 60;
// A fixed moment in whole seconds. Stored periods are written as "start end" in the same unit, so
// rows can be built by adding to it or subtracting from it.
constexpr qint64 Now = 1'800'000'000;
// No string holds the same digit twice.
const QStringList Loss{"23456", "34562", "45623"};

} // namespace

// The meta-game pieces around a kit machine on a hand-set clock: the global timer kept across restarts,
// the daily reward's day counter, and the level display. Their rewards are paid into a purse of play
// coins and never written over the stored wallet, which stays the server's.
class TestMetaGame : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function and again for each data row, so a row never
    // inherits the time its predecessor moved to. The lambda reads m_now at every call, which lets
    // a test move time under timers that already exist.
    void init() {
        m_now = Now;
        slotkit::GlobalTimer::setClock([this] { return m_now; });
    }
    // Runs after a failed check too. The clock is static and its callback captures this, so it is
    // replaced before the test object can go away.
    void cleanup() { slotkit::GlobalTimer::setClock({}); }

    // The two timers share nothing but their name. What the second one knows, it has read from the
    // store, where Start() of the first put it.
    void globalTimerContinuesAfterARestart() {
        MachineFixture machine;
        slotkit::GlobalTimer timer(QStringLiteral("dealWorking_Timer"), 3600);
        QVERIFY(!timer.Load());
        timer.Start();
        m_now += 600;
        slotkit::GlobalTimer restarted(QStringLiteral("dealWorking_Timer"), 3600);
        QVERIFY(restarted.Load());
        // 3600 seconds long and 600 gone leaves 3000.
        QCOMPARE(restarted.RestTime(), 3000);
        QVERIFY(!restarted.IsTimePassed());
        m_now += 3000;
        // The end itself counts as passed: 600 + 3000 is exactly the 3600 of the period, not a
        // second more.
        QVERIFY(restarted.IsTimePassed());
        QCOMPARE(restarted.RestTime(), 0);
        m_now += 45;
        QCOMPARE(restarted.SinceEnd(), 45);
    }

    // A readable value is two moments with the end after the start; these rows break that by
    // count, by order or by not being numbers.
    void globalTimerIgnoresUnreadableStore_data() {
        QTest::addColumn<QString>("stored");
        QTest::newRow("empty") << "";
        QTest::newRow("text") << "soon";
        QTest::newRow("one moment") << "1800000000";
        QTest::newRow("end before start") << "1800000100 1800000000";
        QTest::newRow("three moments") << "1 2 3";
    }
    void globalTimerIgnoresUnreadableStore() {
        QFETCH(QString, stored);
        MachineFixture machine;
        engine::PreferenceStore::setString(QStringLiteral("dailySpinTimer"), stored);
        slotkit::GlobalTimer timer(QStringLiteral("dailySpinTimer"), 60);
        QVERIFY(!timer.Load());
        // A timer that could not load is neither running nor passed, although its rest is 0. A
        // caller must therefore ask IsTimePassed() and not take a rest of 0 as the end.
        QVERIFY(!timer.IsTimePassed());
        QCOMPARE(timer.RestTime(), 0);
    }

    // These timers follow the frames and not the global clock: m_now stays put in this test while
    // they advance.
    void sessionTimersCountTheRunningApp() {
        MachineFixture machine;
        machine.reelsShowing(Loss);
        auto* session = machine.root->addComponent<slotkit::SessionTimer>();
        auto* countdown = machine.root->addComponent<slotkit::SessionLocalTimer>();
        int passed = 0;
        countdown->TimePassedEvent.addListener([&] { ++passed; });
        countdown->spanSeconds = 2.0;
        machine.start();
        // Starting the machine already uses up part of the two seconds, so the exact rest is
        // measured here and the later frame counts are worked out from it.
        const double rest = countdown->RestSeconds();
        QVERIFY(rest > 1.0 && rest < 2.0);
        step(4);
        // A frame is 0.125 s, so four of them take 0.5 s off the rest.
        QCOMPARE(countdown->RestSeconds(), rest - 0.5);
        QCOMPARE(passed, 0);
        // Rounded up to whole frames so that the last one reaches zero. With a rest of 1.75, for
        // example, (1.75 - 0.5) / 0.125 gives 10 frames.
        step(int(std::ceil((rest - 0.5) / 0.125)));
        QCOMPARE(passed, 1);
        QVERIFY(countdown->IsTimePassed());
        QVERIFY(session->PassedSeconds() >= 2.0);
        // Frames after the end must not raise the event again; it takes a Restart() to arm it.
        step(10);
        QCOMPARE(passed, 1);
        countdown->Restart();
        // The span of 2.0 s is 16 frames; the seventeenth puts the timer past its end.
        step(17);
        QCOMPARE(passed, 2);
    }

    // The expected day is an index from 0 to 4, and -1 stands for no reward ready.
    void dailyRewardDayAtStart_data() {
        QTest::addColumn<QString>("timer");
        QTest::addColumn<QString>("storedDay");
        QTest::addColumn<int>("ready");
        // Builds a one-day period that ended the given number of seconds ago: ended(3600) runs
        // from Now - 90000 to Now - 3600.
        const auto ended = [](qint64 ago) {
            return QStringLiteral("%1 %2").arg(Now - ago - Day).arg(Now - ago);
        };
        QTest::newRow("first start: the first day at once") << QString() << QString() << 0;
        QTest::newRow("timer running: nothing yet")
            << QStringLiteral("%1 %2").arg(Now - 60).arg(Now + Day - 60) << "2" << -1;
        QTest::newRow("passed within a day: the next day") << ended(3600) << "2" << 2;
        // One second more than a day after the end is enough to lose the streak, so the stored 3
        // is ignored and counting begins at 0.
        QTest::newRow("a day missed: the first day again") << ended(Day + 1) << "3" << 0;
        QTest::newRow("unreadable timer: a new start") << QStringLiteral("x") << "3" << 0;
        // There are five days, so a stored 40 is held to index 4 instead of reaching past the
        // lines.
        QTest::newRow("stored day past the end: the last") << ended(10) << "40" << 4;
    }
    void dailyRewardDayAtStart() {
        QFETCH(QString, timer);
        QFETCH(QString, storedDay);
        QFETCH(int, ready);
        MachineFixture machine;
        machine.reelsShowing(Loss);
        // A null string means the key is left unwritten, which is how the first-start row differs
        // from one with an unreadable value.
        if (!timer.isNull())
            engine::PreferenceStore::setString(slotkit::DailyRewardController::TimerName, timer);
        if (!storedDay.isNull())
            engine::PreferenceStore::setString(slotkit::DailyRewardController::DayKey, storedDay);
        MetaGameFixture meta(machine.root);
        machine.start();
        QCOMPARE(meta.dailyReward->RewardDay().value_or(-1), ready);
        QCOMPARE(meta.dailyWindow->getButton->interactable(), ready >= 0);
        // Checks the other lines as well: the ready day's line shows Ready and no other does. With
        // -1 no line may show it.
        for (int day = 0; day < 5; ++day) {
            const auto state = meta.dailyWindow->lines[std::size_t(day)]->ShownState();
            QCOMPARE(state == slotkit::DailyRewardLine::State::Ready, day == ready);
        }
    }

    // The same reward is taken with the purse on either key; the key alone decides whether the
    // stored amount changes.
    void dailyRewardTakenIsPaidOnlyToPlayCoins_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("coins");
        QTest::newRow("the wallet stays the server's") << "wallet"
                                                       << "1250.50";
        QTest::newRow("play coins: the day's coins") << "tv_slot_coins"
                                                     << "1100.00";
    }
    void dailyRewardTakenIsPaidOnlyToPlayCoins() {
        QFETCH(QString, key);
        QFETCH(QString, coins);
        MachineFixture machine;
        machine.reelsShowing(Loss);
        machine.player->coinsKey = key;
        machine.player->defCoinsCount = engine::Money::fromWhole(1000);
        MetaGameFixture meta(machine.root);
        QList<QPair<int, int>> taken;
        QList<int> available;
        meta.dailyReward->ApplyRewardEvent.addListener(
            [&](int day, int coins) { taken << qMakePair(day, coins); });
        meta.dailyReward->RewardAvailableEvent.addListener([&](int day) { available << day; });
        machine.start();
        // The second click comes before any frame has run, so taking the reward has to shut the
        // button's action at once or the day would be paid twice.
        meta.dailyWindow->getButton->onClick.invoke();
        meta.dailyWindow->getButton->onClick.invoke();
        QCOMPARE(taken, (QList<QPair<int, int>>{{0, 100}}));
        QCOMPARE(meta.dailyWindow->infoText->text(), QStringLiteral("Day 1: 100 coins"));
        QCOMPARE(engine::PreferenceStore::getString(key), coins);
        QCOMPARE(engine::PreferenceStore::getString("wallet"), QStringLiteral("1250.50"));
        // The stored day is the next one to give, not the one just taken: after index 0, shown to
        // the player as "Day 1", the store holds 1.
        QCOMPARE(engine::PreferenceStore::getString(slotkit::DailyRewardController::DayKey),
                 QStringLiteral("1"));
        QVERIFY(!meta.dailyWindow->getButton->interactable());
        QCOMPARE(meta.dailyWindow->lines[0]->ShownState(), slotkit::DailyRewardLine::State::Taken);
        // The timer runs out while the scene is open: the second day becomes ready.
        m_now += Day - 1;
        // One second short of the day, so nothing new may be announced.
        step();
        QCOMPARE(available, QList<int>{0});
        m_now += 1;
        step();
        QCOMPARE(available, (QList<int>{0, 1}));
        QCOMPARE(meta.dailyWindow->lines[1]->ShownState(), slotkit::DailyRewardLine::State::Ready);
        // The event marks the change to ready and is not repeated in the frames that follow.
        step(3);
        QCOMPARE(available.size(), 2);
    }

    void dailyRewardAfterTheLastDay_data() {
        QTest::addColumn<bool>("repeating");
        QTest::addColumn<QString>("next");
        QTest::newRow("repeating: the first day") << true << "0";
        QTest::newRow("not repeating: the last day again") << false << "4";
    }
    void dailyRewardAfterTheLastDay() {
        QFETCH(bool, repeating);
        QFETCH(QString, next);
        MachineFixture machine;
        machine.reelsShowing(Loss);
        // The period ended five seconds ago, well within a day, so the stored index 4 is still
        // valid and the last reward is ready.
        engine::PreferenceStore::setString(slotkit::DailyRewardController::TimerName,
                                           QStringLiteral("%1 %2").arg(Now - Day - 5).arg(Now - 5));
        engine::PreferenceStore::setString(slotkit::DailyRewardController::DayKey, QStringLiteral("4"));
        MetaGameFixture meta(machine.root);
        meta.dailyReward->repeatingReward = repeating;
        machine.start();
        QCOMPARE(meta.dailyReward->RewardDay().value_or(-1), 4);
        // Applied directly, without the window's button, because what matters here is which index
        // gets stored for next time.
        meta.dailyReward->ApplyReward();
        QCOMPARE(engine::PreferenceStore::getString(slotkit::DailyRewardController::DayKey), next);
    }

    // The label has at least two digits before the point and one after it, so 7.5 becomes "07.5";
    // 99.9 must not be rounded up to a full level.
    void progressLabel_data() {
        QTest::addColumn<float>("progress");
        QTest::addColumn<QString>("label");
        QTest::newRow("none") << 0.0f << "00.0";
        QTest::newRow("one digit") << 7.5f << "07.5";
        QTest::newRow("whole") << 42.0f << "42.0";
        QTest::newRow("almost a level") << 99.9f << "99.9";
    }
    void progressLabel() {
        QFETCH(float, progress);
        QFETCH(QString, label);
        QCOMPARE(slotkit::LevelGUIController::progressLabel(progress), label);
    }

    void levelUpShowsItsRewardWithoutPayingIt() {
        MachineFixture machine;
        machine.reelsShowing(Loss);
        MetaGameFixture meta(machine.root);
        machine.start();
        QCOMPARE(meta.level->levelText->text(), QStringLiteral("Level 0"));
        machine.player->AddLevelProgress(40.0f);
        QCOMPARE(meta.level->progressText->text(), QStringLiteral("40.0"));
        // At 40 progress the bar is 48 units wide, which is 40 percent of 120.
        QCOMPARE(meta.level->progressBar->gameObject()->rectTransform()->sizeDelta().x(), 48.0f);
        // 40 + 210 is 250, enough for two levels. The label then starts again at 00.0; the 50
        // beyond the second level is not carried over.
        machine.player->AddLevelProgress(210.0f);
        step(2);
        QCOMPARE(meta.level->levelText->text(), QStringLiteral("Level 2"));
        QCOMPARE(meta.level->progressText->text(), QStringLiteral("00.0"));
        auto* box = meta.gui->gameObject()->getComponentInChildren<slotkit::WarningMessageController>();
        QVERIFY(box);
        QCOMPARE(box->Caption(), QStringLiteral("Level 2"));
        // One message covers both levels gained in the call: 2 times 3000 coins.
        QCOMPARE(box->Message(), QStringLiteral("Level up reward: 6000 coins"));
        QCOMPARE(engine::PreferenceStore::getString("wallet"), QStringLiteral("1250.50"));
    }

    // A level's reward is paid into play coins once: the level is kept, so a purse made again (the next
    // visit) starts at it and pays only for levels it has not reached.
    void levelUpRewardIsBookedOnce() {
        MachineFixture machine;
        machine.reelsShowing(Loss);
        machine.player->coinsKey = QStringLiteral("tv_slot_coins");
        machine.player->defCoinsCount = engine::Money::fromWhole(1000);
        // Level and coins must be kept in the store here, as the second purse below has no other
        // way to learn them.
        machine.player->saveData = true;
        MetaGameFixture meta(machine.root);
        machine.start();
        machine.player->AddLevelProgress(210.0f);
        QCOMPARE(machine.player->Level(), 2);
        // 1000 to begin with plus 3000 for each of two levels.
        QCOMPARE(machine.player->Coins(), engine::Money::fromWhole(7000));
        // Progress that does not reach another level pays nothing.
        machine.player->AddLevelProgress(20.0f);
        QCOMPARE(machine.player->Coins(), engine::Money::fromWhole(7000));

        engine::Object::destroy(machine.root);
        step();
        engine::GameObject* again = engine::GameObject::create(QStringLiteral("Again"), machine.canvas,
                                                               engine::GameObject::TransformKind::Rect);
        // Kept inactive while the fields are filled in, so the purse does not come alive with a
        // default key and without saveData. No starting amount is given, so the 7000 below can
        // only be the stored one.
        again->setActive(false);
        auto* purse = again->addComponent<slotkit::SlotPlayer>();
        purse->coinsKey = QStringLiteral("tv_slot_coins");
        purse->saveData = true;
        again->setActive(true);
        QCOMPARE(purse->Level(), 2);
        QCOMPARE(purse->Coins(), engine::Money::fromWhole(7000));
        // 100 progress is one level, so 3000 coins are added for level 3 and nothing for the two
        // levels already paid.
        purse->AddLevelProgress(100.0f);
        QCOMPARE(purse->Level(), 3);
        QCOMPARE(purse->Coins(), engine::Money::fromWhole(10000));
        QCOMPARE(engine::PreferenceStore::getString("wallet"), QStringLiteral("1250.50"));
    }

    void levelUpWithoutRewardShowsNoMessage() {
        MachineFixture machine;
        machine.reelsShowing(Loss);
        machine.player->useLevelUpReward = false;
        MetaGameFixture meta(machine.root);
        machine.start();
        // Raises the level directly, without progress. The level text must still follow, while the
        // message box depends on the reward being switched on.
        machine.player->AddLevel(1);
        step(2);
        QCOMPARE(meta.level->levelText->text(), QStringLiteral("Level 1"));
        QVERIFY(!meta.gui->gameObject()->getComponentInChildren<slotkit::WarningMessageController>());
    }

private:
    // The wall clock in seconds, read by the callback set in init().
    qint64 m_now = Now;
};

// Runs on a QCoreApplication, so no display is needed. The generated moc code is included below
// because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestMetaGame)
#include "tst_MetaGame.moc"
