/*
 * Pins down the order in which the engine calls a component's lifecycle methods, and how its clock
 * drives fixed steps and frame phases. Most tests attach probes that append their calls to one
 * shared log, change the object tree, step the engine by a chosen time and compare the whole log,
 * so an extra call fails a test just as a missing one does. Logs are often cleared after the
 * setup, so that only the calls under test remain. The log is declared before the engine and
 * therefore outlives it and the probes.
 */
#include "engine/scene/Cloneable.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

#include "support/GameTime.h"

#include <QtTest>

#include <stdexcept>

namespace {

// Writes every lifecycle call as "tag.call" into a shared log; frame calls only when asked to.
class Probe : public engine::Cloneable<Probe> {
public:
    Probe(QString tag, QStringList* log, bool logFrames = false)
        : tag(std::move(tag)), log(log), logFrames(logFrames) {}

    QString tag;
    // Not owned. Several probes share one log so that the order across objects can be compared,
    // and it has to outlive them.
    QStringList* log;
    bool logFrames;
    // Counted whether or not frame calls are logged.
    int updates = 0;
    int fixedUpdates = 0;
    // Runs inside update(), after the count and the log entry, so a test can change the scene in
    // the middle of a frame.
    std::function<void()> onUpdate;

protected:
    void awake() override { write("awake"); }
    void onEnable() override { write("onEnable"); }
    void start() override { write("start"); }
    void fixedUpdate() override {
        ++fixedUpdates;
        if (logFrames)
            write("fixedUpdate");
    }
    void update() override {
        ++updates;
        if (logFrames)
            write("update");
        if (onUpdate)
            onUpdate();
    }
    void lateUpdate() override {
        if (logFrames)
            write("lateUpdate");
    }
    void onDisable() override { write("onDisable"); }
    void onApplicationPause(bool paused) override { write(paused ? "pause" : "resume"); }
    void onDestroy() override { write("onDestroy"); }

private:
    void write(const char* call) { log->append(tag + "." + call); }
};

// Throws from each update(), to show what the engine does with an exception from a component.
class Faulty : public engine::Cloneable<Faulty> {
protected:
    void update() override { throw std::runtime_error("broken"); }
};

} // namespace

class LifecycleTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void orderForATree();
    void deactivatingAParentDisablesDescendants();
    void childInactiveItselfStaysQuiet();
    void disabledComponentAwakesButDoesNotStart();
    void componentAddedDuringFrameStartsNextFrame();
    void destroySendsDisableThenDestroy();
    void neverActiveObjectGetsNoDestroy();
    void applicationPause();
    void fixedStepsFollowGameTime_data();
    void fixedStepsFollowGameTime();
    void clockAdvancesWithTimeScale();
    void targetFrameRateStaysInItsRange();
    void faultInUpdateIsLoggedAndFrameGoesOn();
    void postedActionsAndHooksRunInPhase();
};

void LifecycleTest::orderForATree() {
    QStringList log;
    engine::Engine engine;
    engine::GameObject* root = engine::GameObject::create("Root");
    // With the root inactive, the tree can be built without a single call and then switched on in
    // one go.
    root->setActive(false);
    root->addComponent<Probe>("A", &log, true);
    engine::GameObject* child = engine::GameObject::create("Child", root);
    child->addComponent<Probe>("B", &log, true);
    child->addComponent<Probe>("C", &log);
    QVERIFY(log.isEmpty());

    root->setActive(true);
    // Parents come before children, and a component gets awake and onEnable as a pair before the
    // next one awakes.
    QCOMPARE(log, QStringList({"A.awake", "A.onEnable", "B.awake", "B.onEnable", "C.awake", "C.onEnable"}));
    log.clear();

    // One fixed step (0.02 s) fits in a 0.025 s frame.
    engine.step(0.025f);
    // A phase runs through the whole tree before the next one begins. C shows up only with its
    // start because it was made without frame logging.
    QCOMPARE(log, QStringList({"A.start", "B.start", "C.start", "A.fixedUpdate", "B.fixedUpdate", "A.update",
                               "B.update", "A.lateUpdate", "B.lateUpdate"}));
    log.clear();
    // The first frame left 0.005 s over; with 0.01 s more that makes 0.015 s, short of a fixed
    // step, so fixedUpdate is missing.
    engine.step(0.01f);
    QCOMPARE(log, QStringList({"A.update", "B.update", "A.lateUpdate", "B.lateUpdate"}));
}

void LifecycleTest::deactivatingAParentDisablesDescendants() {
    QStringList log;
    engine::Engine engine;
    engine::GameObject* root = engine::GameObject::create("Root");
    Probe* a = root->addComponent<Probe>("A", &log);
    engine::GameObject* child = engine::GameObject::create("Child", root);
    Probe* b = child->addComponent<Probe>("B", &log);
    engine::GameObject* grandchild = engine::GameObject::create("Grandchild", child);
    Probe* c = grandchild->addComponent<Probe>("C", &log);
    engine.step(0.1f);
    log.clear();

    root->setActive(false);
    QCOMPARE(log, QStringList({"A.onDisable", "B.onDisable", "C.onDisable"}));
    // The child's own flag is untouched; only its effective state follows the parent.
    QVERIFY(child->activeSelf());
    QVERIFY(!child->activeInHierarchy());
    QVERIFY(!b->isActiveAndEnabled());
    log.clear();

    engine.step(0.1f);
    // One update each from the frame before the switch, and none from this one.
    QCOMPARE(a->updates + b->updates + c->updates, 3);

    root->setActive(true);
    // Coming back brings onEnable alone, as awake is not repeated.
    QCOMPARE(log, QStringList({"A.onEnable", "B.onEnable", "C.onEnable"}));
    engine.step(0.1f);
    QCOMPARE(c->updates, 2);

    // Moving an active object under an inactive parent deactivates it too.
    log.clear();
    engine::GameObject* shelf = engine::GameObject::create("Shelf");
    shelf->setActive(false);
    grandchild->setParent(shelf);
    QCOMPARE(log, QStringList({"C.onDisable"}));
}

void LifecycleTest::childInactiveItselfStaysQuiet() {
    QStringList log;
    engine::Engine engine;
    engine::GameObject* root = engine::GameObject::create("Root");
    engine::GameObject* child = engine::GameObject::create("Child", root);
    // The parent is active here, so it is the child's own flag that holds back awake.
    child->setActive(false);
    child->addComponent<Probe>("B", &log);
    QVERIFY(log.isEmpty());

    root->setActive(false);
    root->setActive(true);
    QVERIFY(log.isEmpty());
    child->setActive(true);
    QCOMPARE(log, QStringList({"B.awake", "B.onEnable"}));
}

void LifecycleTest::disabledComponentAwakesButDoesNotStart() {
    QStringList log;
    engine::Engine engine;
    engine::GameObject* root = engine::GameObject::create("Root");
    root->setActive(false);
    Probe* probe = root->addComponent<Probe>("A", &log);
    // awake depends on the object being active, while onEnable and start also need the component
    // to be enabled.
    probe->setEnabled(false);
    root->setActive(true);
    QCOMPARE(log, QStringList({"A.awake"}));

    GameTime::stepFrames(3);
    QCOMPARE(probe->updates, 0);
    QCOMPARE(log, QStringList({"A.awake"}));

    probe->setEnabled(true);
    engine.step(0.1f);
    QCOMPARE(log, QStringList({"A.awake", "A.onEnable", "A.start"}));
    QCOMPARE(probe->updates, 1);
    probe->setEnabled(false);
    QCOMPARE(log.last(), QString("A.onDisable"));
}

void LifecycleTest::componentAddedDuringFrameStartsNextFrame() {
    QStringList log;
    engine::Engine engine;
    engine::GameObject* root = engine::GameObject::create("Root");
    Probe* spawner = root->addComponent<Probe>("A", &log);
    Probe* added = nullptr;
    // Captures by reference because added is set in the middle of a frame. The check keeps later
    // updates from adding another probe.
    spawner->onUpdate = [&] {
        if (!added)
            added = root->addComponent<Probe>("B", &log);
    };
    engine.step(0.1f);
    // awake and onEnable come in the same frame as the adding, but start and the first update wait
    // for the next one, even though updates were still under way.
    QCOMPARE(log, QStringList({"A.awake", "A.onEnable", "A.start", "B.awake", "B.onEnable"}));
    QCOMPARE(added->updates, 0);
    engine.step(0.1f);
    QCOMPARE(log.last(), QString("B.start"));
    QCOMPARE(added->updates, 1);
}

void LifecycleTest::destroySendsDisableThenDestroy() {
    QStringList log;
    engine::Engine engine;
    engine::GameObject* root = engine::GameObject::create("Root");
    root->addComponent<Probe>("A", &log, true);
    engine::GameObject* child = engine::GameObject::create("Child", root);
    child->addComponent<Probe>("B", &log);
    engine.step(0.001f);
    log.clear();

    // The call only marks the tree; the callbacks come when the frame ends.
    engine::Object::destroy(root);
    QVERIFY(log.isEmpty());
    // From the call on, no more frame calls reach it.
    engine.step(0.001f);
    // The whole tree is disabled before the first onDestroy, parents first both times. A logs
    // frame calls, so their absence shows that a marked object is passed over.
    QCOMPARE(log, QStringList({"A.onDisable", "B.onDisable", "A.onDestroy", "B.onDestroy"}));

    log.clear();
    engine::GameObject* other = engine::GameObject::create("Other");
    Probe* only = other->addComponent<Probe>("C", &log);
    Probe* kept = other->addComponent<Probe>("D", &log);
    log.clear();
    // C goes before its first frame. It gets no start, but as it was awake and enabled it still
    // gets onDisable and onDestroy. D.start comes first because removal waits for the end of the
    // frame. After the step, the pointer to C dangles.
    engine::Object::destroy(only);
    engine.step(0.1f);
    QCOMPARE(log, QStringList({"D.start", "C.onDisable", "C.onDestroy"}));
    QCOMPARE(other->components(), std::vector<engine::Component*>{kept});
}

void LifecycleTest::neverActiveObjectGetsNoDestroy() {
    QStringList log;
    engine::Engine engine;
    engine::GameObject* root = engine::GameObject::create("Root");
    root->setActive(false);
    root->addComponent<Probe>("A", &log);
    // An object that never awoke gets no onDestroy, yet it still has to leave the roots.
    engine::Object::destroy(root);
    engine.step(0.1f);
    QVERIFY(log.isEmpty());
    QVERIFY(engine.roots().empty());
}

void LifecycleTest::applicationPause() {
    QStringList log;
    engine::Engine engine;
    engine::GameObject* root = engine::GameObject::create("Root");
    root->addComponent<Probe>("A", &log);
    Probe* off = root->addComponent<Probe>("B", &log);
    // A disabled component hears of neither the pause nor the resume. Its own onDisable is cleared
    // from the log with the setup.
    off->setEnabled(false);
    log.clear();

    engine.setApplicationPaused(true);
    // Repeating the current state is not reported a second time.
    engine.setApplicationPaused(true);
    engine.setApplicationPaused(false);
    QCOMPARE(log, QStringList({"A.pause", "A.resume"}));
}

void LifecycleTest::fixedStepsFollowGameTime_data() {
    QTest::addColumn<float>("timeScale");
    QTest::addColumn<float>("dt");
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("expectedSteps");
    // The expected count is frames * dt * timeScale / 0.02, here 50 * 0.02 / 0.02 = 50.
    QTest::newRow("one per frame") << 1.0f << 0.02f << 50 << 50;
    // A frame holds two and a half steps, so leftover time must carry over: 10 * 0.05 / 0.02 = 25.
    // Dropping the rest in each frame would give 20.
    QTest::newRow("several per frame") << 1.0f << 0.05f << 10 << 25;
    QTest::newRow("fewer than frames") << 1.0f << 0.01f << 10 << 5;
    // Fixed steps follow scaled time: 0.04 * 0.5 = 0.02, one step a frame.
    QTest::newRow("half speed") << 0.5f << 0.04f << 10 << 10;
    QTest::newRow("paused") << 0.0f << 0.1f << 10 << 0;
}

void LifecycleTest::fixedStepsFollowGameTime() {
    QFETCH(float, timeScale);
    QFETCH(float, dt);
    QFETCH(int, frames);
    QFETCH(int, expectedSteps);
    QStringList log;
    engine::Engine engine;
    Probe* probe = engine::GameObject::create("Root")->addComponent<Probe>("A", &log);
    // Set after the engine exists, since a new engine starts with a fresh clock, as
    // clockAdvancesWithTimeScale expects.
    engine::Time::setTimeScale(timeScale);
    GameTime::stepFrames(frames, dt);
    QCOMPARE(probe->fixedUpdates, expectedSteps);
}

void LifecycleTest::clockAdvancesWithTimeScale() {
    engine::Engine engine;
    // Time is static and earlier tests in the same run have moved it on, so this holds only if a
    // new engine resets it.
    QCOMPARE(engine::Time::frameCount(), 0);
    engine.step(0.5f);
    // Scaled time becomes 0.5 + 0.5 * 0.5 = 0.75, while unscaled time becomes 0.5 + 0.5 = 1.0.
    engine::Time::setTimeScale(0.5f);
    engine.step(0.5f);
    QCOMPARE(engine::Time::frameCount(), 2);
    QCOMPARE(engine::Time::deltaTime(), 0.25f);
    QCOMPARE(engine::Time::unscaledDeltaTime(), 0.5f);
    QCOMPARE(engine::Time::time(), 0.75);
    QCOMPARE(engine::Time::unscaledTime(), 1.0);
    // A negative scale is raised to 0, and the negative step below must not turn the clock back.
    engine::Time::setTimeScale(-3.0f);
    QCOMPARE(engine::Time::timeScale(), 0.0f);
    engine.step(-1.0f);
    QCOMPARE(engine::Time::unscaledTime(), 1.0);
}

void LifecycleTest::targetFrameRateStaysInItsRange() {
    engine::Engine engine;
    QCOMPARE(engine::Time::targetFrameRate(), 30);
    // Zero and negative requests fall back to the default of 30 rather than keep the previous
    // rate, which is why 60 comes before the 0. A request of 1000 is cut to 120.
    const std::pair<int, int> asksAndGets[] = {{60, 60}, {0, 30}, {45, 45}, {-5, 30}, {1000, 120}, {1, 1}};
    for (const auto& [asked, got] : asksAndGets) {
        engine::Time::setTargetFrameRate(asked);
        QCOMPARE(engine::Time::targetFrameRate(), got);
    }
}

void LifecycleTest::faultInUpdateIsLoggedAndFrameGoesOn() {
    QStringList log;
    engine::Engine engine;
    engine::GameObject* root = engine::GameObject::create("Root");
    root->addComponent<Faulty>();
    Probe* after = root->addComponent<Probe>("A", &log);
    // Has to be announced before the step, and the test fails if the warning never appears. The
    // probe was added after the faulty component, so its update shows that the exception ended
    // neither the frame nor the object's other updates.
    QTest::ignoreMessage(QtWarningMsg, "update of Root failed: broken");
    engine.step(0.1f);
    QCOMPARE(after->updates, 1);
}

void LifecycleTest::postedActionsAndHooksRunInPhase() {
    QStringList log;
    engine::Engine engine;
    Probe* probe = engine::GameObject::create("Root")->addComponent<Probe>("A", &log, true);
    log.clear();
    engine.addFrameHook(engine::FramePhase::FrameStart, [&] { log.append("hook.frameStart"); });
    // The id is kept for this hook because it is taken out again after the first frame.
    const int afterUpdate =
        engine.addFrameHook(engine::FramePhase::AfterUpdate, [&] { log.append("hook.afterUpdate"); });
    engine.addFrameHook(engine::FramePhase::AfterLateUpdate, [&] { log.append("hook.afterLateUpdate"); });
    engine.post([&] { log.append("posted"); });
    Q_UNUSED(probe);

    // A frame of 0.001 s is shorter than a fixed step, which keeps fixedUpdate out of the log.
    engine.step(0.001f);
    QCOMPARE(log, QStringList({"posted", "hook.frameStart", "A.start", "A.update", "hook.afterUpdate",
                               "A.lateUpdate", "hook.afterLateUpdate"}));
    log.clear();
    engine.removeFrameHook(afterUpdate);
    engine.step(0.001f);
    // The posted action ran once and is gone, while the hooks that are left run again.
    QCOMPARE(log, QStringList({"hook.frameStart", "A.update", "A.lateUpdate", "hook.afterLateUpdate"}));
}

// No window or font is needed, so a QCoreApplication is enough. The .moc include is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(LifecycleTest)
#include "tst_lifecycle.moc"
