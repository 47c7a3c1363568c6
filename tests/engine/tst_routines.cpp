/*
 * Runs coroutine routines on a component inside an engine stepped by hand, and checks when they
 * resume, in what order, and what ends them. A test creates the engine first, puts a Runner on a
 * game object, starts one of its coroutines and then advances frames. The coroutines and the frame
 * callbacks write to the same log, so the order of its entries shows where in a frame a routine
 * ran. Handles and flags kept outside the coroutine tell whether it has ended and whether its
 * frame is gone.
 */
#include "engine/scene/Cloneable.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RoutineWaits.h"
#include "engine/scene/Time.h"

#include "support/GameTime.h"

#include <QtTest>

#include <stdexcept>

namespace {

enum class WaitKind { Scaled, Realtime };

// Sets a flag when the coroutine frame holding it is destroyed.
struct FrameGuard {
    // The flag has to outlive the coroutine frame, since the destructor writes through this
    // pointer.
    bool* destroyed;
    ~FrameGuard() { *destroyed = true; }
};

// Something other code might make awaitable the way tweens will: done once its counter reaches zero.
struct Countdown {
    int left = 0;
};
// The condition holds a reference and reads left again whenever it is checked, so a later change
// ends the wait. The countdown therefore has to outlive the wait.
engine::WaitUntil operator co_await(Countdown& countdown) {
    auto done = [&countdown] { return countdown.left <= 0; };
    return engine::WaitUntil(done);
}

class Runner : public engine::Cloneable<Runner> {
public:
    QStringList log;
    // Stays -1 until the wait is over, which is how the row with time scale 0 shows that the
    // routine never resumed.
    long long resumedFrame = -1;

    engine::Routine waitThenMark(WaitKind kind, float seconds) {
        if (kind == WaitKind::Scaled)
            co_await engine::WaitForSeconds(seconds);
        else
            co_await engine::WaitForSecondsRealtime(seconds);
        resumedFrame = engine::Time::frameCount();
    }

    // Leaves one entry between waits, so that each resumption can be placed against "update" and
    // "lateUpdate" in the shared log.
    engine::Routine steps() {
        log.append("before");
        co_await engine::WaitForNextFrame();
        log.append("routine");
        co_await engine::WaitForEndOfFrame();
        log.append("endOfFrame");
        co_await engine::WaitForNextFrame();
        log.append("routine");
    }

    engine::Routine child(int frames, bool fail) {
        for (int i = 0; i < frames; ++i) {
            co_await engine::WaitForNextFrame();
            log.append("child frame");
        }
        // Thrown only after the last awaited frame, so the error arises while the parent is
        // suspended on this child and has to travel through its co_await.
        if (fail)
            throw std::runtime_error("child failed");
    }

    engine::Routine parent(bool childFails) {
        log.append("parent start");
        try {
            co_await child(2, childFails);
        } catch (const std::runtime_error& error) {
            log.append(QString("caught ") + error.what());
        }
        log.append("parent end");
    }

    // Takes a pointer so that the test can change the flag while the routine waits; a copied bool
    // would keep its first value for good.
    engine::Routine until(const bool* flag) {
        auto held = [flag] { return *flag; };
        co_await engine::WaitUntil(held);
        log.append("condition held");
    }

    engine::Routine guarded(bool* destroyed, bool* resumed = nullptr) {
        // Lives in the coroutine frame, so its destructor runs both when the body finishes and
        // when the routine is stopped halfway through the wait.
        FrameGuard guard{destroyed};
        co_await engine::WaitForSeconds(1.0f);
        // Written outside the component, so a test can still read it once the Runner and its log
        // are gone.
        if (resumed)
            *resumed = true;
        log.append("resumed");
    }

    engine::Routine onCountdown(Countdown* countdown, bool* resumed = nullptr) {
        co_await *countdown;
        if (resumed)
            *resumed = true;
        log.append("countdown done");
    }

    engine::Routine stopsItself() {
        log.append("first");
        co_await engine::WaitForNextFrame();
        // Called from inside the running routine, this does not cut the body short: the next line
        // still runs, and the co_await after it is where the routine ends.
        stopAllRoutines();
        log.append("runs to next wait");
        co_await engine::WaitForNextFrame();
        log.append("never");
    }

    engine::Routine fails() {
        // Waiting first moves the throw out of startRoutine and into an engine step.
        co_await engine::WaitForNextFrame();
        throw std::runtime_error("broken routine");
    }

    // Has no end of its own, so it shows whether something else stopped it: one "tick" per frame
    // for as long as it lives.
    engine::Routine ticking() {
        while (true) {
            co_await engine::WaitForNextFrame();
            log.append("tick");
        }
    }

protected:
    void update() override { log.append("update"); }
    void lateUpdate() override { log.append("lateUpdate"); }
};

// Works on its own copy, so the caller's log keeps the frame entries.
QStringList withoutFrameCalls(QStringList log) {
    log.removeAll("update");
    log.removeAll("lateUpdate");
    return log;
}

} // namespace

class RoutineTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void waitsResumeOnFirstFrameAtOrPast_data();
    void waitsResumeOnFirstFrameAtOrPast();
    void runsSynchronouslyUpToFirstWait();
    void nestedRoutinesRunInsideTheirParent();
    void waitUntilAndCustomAwaitables();
    void stopEndsARoutine();
    void routineStoppingItselfEndsAtNextWait();
    void destroyingTheOwnerEndsItsRoutines();
    void deactivatingStopsRoutinesDisablingDoesNot();
    void startOnInactiveObjectIsRefused();
    void exceptionEndsRoutineAndIsLogged();
};

// The expected frame is the first at which the time passed reaches the wait. At 0.7 s a frame, two
// frames give 1.4 s and the third gives 2.1 s, so 3; at half speed a 0.1 s frame counts as 0.05 s,
// so 1.5 s takes 30.
void RoutineTest::waitsResumeOnFirstFrameAtOrPast_data() {
    QTest::addColumn<WaitKind>("kind");
    QTest::addColumn<float>("timeScale");
    QTest::addColumn<float>("dt");
    QTest::addColumn<long long>("expectedFrame");
    // 0.02f lies slightly below 0.02, so the exact sum of 75 such frames falls just short of 1.5.
    // The row still expects frame 75, so rounding must not cost a frame.
    QTest::newRow("1.5 s in 0.02 s frames") << WaitKind::Scaled << 1.0f << 0.02f << 75LL;
    QTest::newRow("1.5 s in 0.1 s frames") << WaitKind::Scaled << 1.0f << 0.1f << 15LL;
    QTest::newRow("1.5 s in 0.7 s frames") << WaitKind::Scaled << 1.0f << 0.7f << 3LL;
    QTest::newRow("1.5 s at half speed") << WaitKind::Scaled << 0.5f << 0.1f << 30LL;
    QTest::newRow("scaled wait holds at time scale 0") << WaitKind::Scaled << 0.0f << 0.1f << -1LL;
    QTest::newRow("realtime wait goes on at time scale 0") << WaitKind::Realtime << 0.0f << 0.1f << 15LL;
    QTest::newRow("realtime wait ignores the time scale") << WaitKind::Realtime << 4.0f << 0.02f << 75LL;
    // The test looks for "zero" at the start of this row's name and then waits 0 s instead of 1.5
    // s. Renaming the row changes what it tests.
    QTest::newRow("zero wait takes one frame") << WaitKind::Scaled << 1.0f << 0.1f << 1LL;
}

void RoutineTest::waitsResumeOnFirstFrameAtOrPast() {
    QFETCH(WaitKind, kind);
    QFETCH(float, timeScale);
    QFETCH(float, dt);
    QFETCH(long long, expectedFrame);
    engine::Engine engine;
    Runner* runner = engine::GameObject::create("Root")->addComponent<Runner>();
    engine::Time::setTimeScale(timeScale);
    const float seconds = QByteArray(QTest::currentDataTag()).startsWith("zero") ? 0.0f : 1.5f;
    runner->startRoutine(runner->waitThenMark(kind, seconds));

    // 200 frames go well past the latest expected frame, 75, so a -1 means the wait held and not
    // that the run was too short.
    GameTime::stepFrames(200, dt);
    QCOMPARE(runner->resumedFrame, expectedFrame);
}

void RoutineTest::runsSynchronouslyUpToFirstWait() {
    engine::Engine engine;
    Runner* runner = engine::GameObject::create("Root")->addComponent<Runner>();
    const engine::RoutineHandle handle = runner->startRoutine(runner->steps());
    // No frame has been stepped yet, so this entry can only come from startRoutine running the
    // body up to its first co_await.
    QCOMPARE(runner->log, QStringList({"before"}));
    QVERIFY(handle.isRunning());

    engine.step(0.01f);
    // The routine resumes after update() and waits for the end of the frame after lateUpdate().
    QCOMPARE(runner->log, QStringList({"before", "update", "routine", "lateUpdate", "endOfFrame"}));
    engine.step(0.01f);
    QCOMPARE(withoutFrameCalls(runner->log), QStringList({"before", "routine", "endOfFrame", "routine"}));
    QVERIFY(!handle.isRunning());
}

void RoutineTest::nestedRoutinesRunInsideTheirParent() {
    engine::Engine engine;
    Runner* runner = engine::GameObject::create("Root")->addComponent<Runner>();
    runner->startRoutine(runner->parent(false));
    // The child needs two frames. The third is slack, so the test does not fix whether the parent
    // goes on in the same frame in which its child ends.
    GameTime::stepFrames(3);
    QCOMPARE(withoutFrameCalls(runner->log),
             QStringList({"parent start", "child frame", "child frame", "parent end"}));

    runner->log.clear();
    runner->startRoutine(runner->parent(true));
    GameTime::stepFrames(3);
    QCOMPARE(withoutFrameCalls(runner->log), QStringList({"parent start", "child frame", "child frame",
                                                          "caught child failed", "parent end"}));
}

void RoutineTest::waitUntilAndCustomAwaitables() {
    engine::Engine engine;
    Runner* runner = engine::GameObject::create("Root")->addComponent<Runner>();
    bool flag = false;
    Countdown countdown{2};
    runner->startRoutine(runner->until(&flag));
    runner->startRoutine(runner->onCountdown(&countdown));
    // Both routines log only after their wait, so an empty log here means that neither condition
    // was taken as met.
    GameTime::stepFrames(3);
    QVERIFY(withoutFrameCalls(runner->log).isEmpty());

    flag = true;
    countdown.left = 0;
    engine.step(0.01f);
    // Both waits end in the same frame, and the routines resume in the order in which they were
    // started.
    QCOMPARE(withoutFrameCalls(runner->log), QStringList({"condition held", "countdown done"}));
}

void RoutineTest::stopEndsARoutine() {
    engine::Engine engine;
    Runner* runner = engine::GameObject::create("Root")->addComponent<Runner>();
    bool destroyed = false;
    const engine::RoutineHandle first = runner->startRoutine(runner->ticking());
    const engine::RoutineHandle second = runner->startRoutine(runner->guarded(&destroyed));
    engine.step(0.01f);
    // The frame has to be destroyed within this call: the flag is checked before another step, and
    // the 1 s wait has only used 0.01 s.
    runner->stopRoutine(second);
    QVERIFY(destroyed);
    QVERIFY(first.isRunning());
    QVERIFY(!second.isRunning());

    runner->stopAllRoutines();
    QVERIFY(!first.isRunning());
    // Drops the tick from the frame stepped earlier, so whatever shows up below would come from a
    // routine that had been stopped.
    runner->log.clear();
    GameTime::stepFrames(100);
    QVERIFY(withoutFrameCalls(runner->log).isEmpty());
}

void RoutineTest::routineStoppingItselfEndsAtNextWait() {
    engine::Engine engine;
    Runner* runner = engine::GameObject::create("Root")->addComponent<Runner>();
    const engine::RoutineHandle handle = runner->startRoutine(runner->stopsItself());
    GameTime::stepFrames(5);
    QCOMPARE(withoutFrameCalls(runner->log), QStringList({"first", "runs to next wait"}));
    QVERIFY(!handle.isRunning());
}

void RoutineTest::destroyingTheOwnerEndsItsRoutines() {
    engine::Engine engine;
    engine::GameObject* root = engine::GameObject::create("Root");
    // The routines belong to a child while the root is what gets destroyed, so the end has to
    // reach them through the hierarchy.
    Runner* runner = engine::GameObject::create("Child", root)->addComponent<Runner>();
    bool frameDestroyed = false;
    bool resumed = false;
    Countdown countdown{1};
    const engine::RoutineHandle waiting = runner->startRoutine(runner->guarded(&frameDestroyed, &resumed));
    const engine::RoutineHandle awaitingCustom =
        runner->startRoutine(runner->onCountdown(&countdown, &resumed));
    GameTime::stepSeconds(0.5);

    engine::Object::destroy(root);
    // The wait is over in this very frame, but the owner is on its way out: the routine never resumes.
    countdown.left = 0;
    // 0.5 s and 0.6 s make 1.1 s, so the 1 s wait would also be over in this frame.
    engine.step(0.6f);
    QVERIFY(frameDestroyed);
    QVERIFY(!resumed);
    QVERIFY(!waiting.isRunning());
    QVERIFY(!awaitingCustom.isRunning());
    QVERIFY(engine.roots().empty());
    GameTime::stepFrames(10);
    QVERIFY(!resumed);
}

void RoutineTest::deactivatingStopsRoutinesDisablingDoesNot() {
    engine::Engine engine;
    engine::GameObject* root = engine::GameObject::create("Root");
    Runner* runner = engine::GameObject::create("Child", root)->addComponent<Runner>();
    const engine::RoutineHandle kept = runner->startRoutine(runner->ticking());
    runner->setEnabled(false);
    engine.step(0.01f);
    // A disabled component gets no update() or lateUpdate(), yet its routine still ticks.
    QCOMPARE(runner->log, QStringList({"tick"}));
    QVERIFY(kept.isRunning());

    // Deactivating the parent ends the child's routine within the call, without a step. Activating
    // it again brings back the frame callbacks but not the routine, as the missing "tick" below
    // shows.
    root->setActive(false);
    QVERIFY(!kept.isRunning());
    root->setActive(true);
    runner->setEnabled(true);
    runner->log.clear();
    engine.step(0.01f);
    QCOMPARE(runner->log, QStringList({"update", "lateUpdate"}));
}

void RoutineTest::startOnInactiveObjectIsRefused() {
    engine::Engine engine;
    engine::GameObject* root = engine::GameObject::create("Root");
    Runner* runner = root->addComponent<Runner>();
    root->setActive(false);
    // Has to come before the call that warns. Qt Test also fails the test if the announced message
    // never appears, so this checks the warning as well.
    QTest::ignoreMessage(QtWarningMsg, "cannot start a routine on inactive Root");
    const engine::RoutineHandle handle = runner->startRoutine(runner->steps());
    QVERIFY(!handle.isRunning());
    // steps() was called to make the routine, but its body did not run: not even "before" was
    // logged.
    QVERIFY(runner->log.isEmpty());
}

void RoutineTest::exceptionEndsRoutineAndIsLogged() {
    engine::Engine engine;
    Runner* runner = engine::GameObject::create("Root")->addComponent<Runner>();
    const engine::RoutineHandle failing = runner->startRoutine(runner->fails());
    const engine::RoutineHandle other = runner->startRoutine(runner->ticking());
    QTest::ignoreMessage(QtWarningMsg, "routine of Root ended with an error: broken routine");
    engine.step(0.01f);
    QVERIFY(!failing.isRunning());
    QVERIFY(other.isRunning());
    engine.step(0.01f);
    // The second routine ticks in both frames, so the error of the first neither skipped it nor
    // stopped it.
    QCOMPARE(withoutFrameCalls(runner->log), QStringList({"tick", "tick"}));
}

// These tests need no GUI application. The moc include that follows is required because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(RoutineTest)
#include "tst_routines.moc"
