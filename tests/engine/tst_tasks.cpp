/*
 * Checks tasks, which hand a later result or error from a TaskSource to whoever waits for it. A
 * routine that awaits a pending task resumes in an engine step after the source completes, while
 * callbacks added with then() run directly from the completing call and need no engine. Where
 * routines take part, what they saw is stored in a Seen declared before the engine, so it outlives
 * the component and its coroutines.
 */
#include "engine/scene/Cloneable.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RoutineWaits.h"
#include "engine/scene/Task.h"
#include "engine/scene/Time.h"

#include "support/GameTime.h"

#include <QTimer>
#include <QtTest>

namespace {

struct Reply {
    int code = 0;
    QString message;
};

// What the routines saw, kept outside the component so it can be read after the component is gone.
struct Seen {
    QStringList log;
    // Stays -1 until a reply arrives; the event loop test steps until it is above 0.
    long long resumedFrame = -1;
};

class Caller : public engine::Cloneable<Caller> {
public:
    explicit Caller(Seen* seen) : seen(seen) {}
    Seen* seen;

    // The task is taken by value, so the coroutine frame holds its own copy throughout the wait.
    engine::Routine awaitReply(engine::Task<Reply> task) {
        seen->log.append("sent");
        // Throws a TaskError if the task failed. Nothing here catches it, so the routine ends with
        // "sent" as its last entry.
        const Reply reply = co_await task;
        seen->resumedFrame = engine::Time::frameCount();
        seen->log.append(QString("reply %1 %2").arg(reply.code).arg(reply.message));
    }

    engine::Routine awaitAndCatch(engine::Task<Reply> task) {
        try {
            co_await task;
            // Reached only if the await did not throw, so a missed error shows up in the log
            // instead of passing silently.
            seen->log.append("no error");
        } catch (const engine::TaskError& error) {
            seen->log.append("caught " + error.message());
        }
    }

    engine::Routine awaitDone(engine::Task<void> task) {
        co_await task;
        seen->log.append("done");
    }
};

} // namespace

class TaskTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void resultResumesRoutineInNextFrame();
    void completedTaskContinuesAtOnce();
    void failureRaisesAtTheAwait();
    void uncaughtFailureEndsRoutineAndIsLogged();
    void resultAfterOwnerDestroyedIsDropped();
    void callbacksWithoutRoutine();
    void callbacksSkipDestroyedContext();
    void abandonedSourceFailsItsTask();
    void resultFromQtCallbackArrivesWhileStepping();
};

void TaskTest::resultResumesRoutineInNextFrame() {
    Seen seen;
    engine::Engine engine;
    Caller* caller = engine::GameObject::create("Root")->addComponent<Caller>(&seen);
    engine::TaskSource<Reply> source;
    caller->startRoutine(caller->awaitReply(source.task()));
    GameTime::stepFrames(3);
    QCOMPARE(seen.log, QStringList({"sent"}));

    source.setResult({200, "ok"});
    // The first result wins. This later one is ignored, as the reply logged below is still 200.
    source.setResult({500, "late second result"});
    // Setting the result does not resume the routine from inside setResult(); it waits for the
    // next step.
    QCOMPARE(seen.log, QStringList({"sent"}));
    engine.step(0.01f);
    QCOMPARE(seen.log, QStringList({"sent", "reply 200 ok"}));
    // Three frames were stepped before the result was set, so the routine resumes in the fourth.
    QCOMPARE(seen.resumedFrame, 4);
}

void TaskTest::completedTaskContinuesAtOnce() {
    Seen seen;
    engine::Engine engine;
    Caller* caller = engine::GameObject::create("Root")->addComponent<Caller>(&seen);
    engine::TaskSource<void> source;
    source.setResult();
    caller->startRoutine(caller->awaitDone(source.task()));
    // With the result there before the await, the routine does not suspend: startRoutine runs it
    // to its end and no frame is stepped.
    QCOMPARE(seen.log, QStringList({"done"}));
}

void TaskTest::failureRaisesAtTheAwait() {
    Seen seen;
    engine::Engine engine;
    Caller* caller = engine::GameObject::create("Root")->addComponent<Caller>(&seen);
    engine::TaskSource<Reply> source;
    caller->startRoutine(caller->awaitAndCatch(source.task()));
    source.setError("connection refused");
    engine.step(0.01f);
    QCOMPARE(seen.log, QStringList({"caught connection refused"}));

    seen.log.clear();
    // A default-constructed task has no source that could ever complete it. Awaiting it raises at
    // once instead of waiting forever.
    caller->startRoutine(caller->awaitAndCatch(engine::Task<Reply>()));
    QCOMPARE(seen.log, QStringList({"caught awaited an empty task"}));
}

void TaskTest::uncaughtFailureEndsRoutineAndIsLogged() {
    Seen seen;
    engine::Engine engine;
    Caller* caller = engine::GameObject::create("Root")->addComponent<Caller>(&seen);
    engine::TaskSource<Reply> source;
    const engine::RoutineHandle handle = caller->startRoutine(caller->awaitReply(source.task()));
    source.setError("server error");
    QTest::ignoreMessage(QtWarningMsg, "routine of Root ended with an error: server error");
    engine.step(0.01f);
    QVERIFY(!handle.isRunning());
    QCOMPARE(seen.log, QStringList({"sent"}));
}

void TaskTest::resultAfterOwnerDestroyedIsDropped() {
    Seen seen;
    // Declared outside the inner block so that the source outlives the engine and the routine that
    // awaited its task.
    engine::TaskSource<Reply> source;
    {
        engine::Engine engine;
        engine::GameObject* root = engine::GameObject::create("Root");
        Caller* caller = root->addComponent<Caller>(&seen);
        caller->startRoutine(caller->awaitReply(source.task()));
        engine.step(0.01f);
        engine::Object::destroy(root);
        engine.step(0.01f);
        QVERIFY(engine.roots().empty());

        // The coroutine frame waiting for this went with its owner, so completing the source must
        // not try to resume it.
        source.setResult({200, "too late"});
        GameTime::stepFrames(3);
        QCOMPARE(seen.log, QStringList({"sent"}));
    }
    // The engine is gone as well; the source still completes safely.
    engine::TaskSource<Reply> later;
    engine::Task<Reply> task = later.task();
    later.setResult({1, "x"});
    QCOMPARE(task.result().code, 1);
}

// No engine is created here: callbacks depend only on the source and its task.
void TaskTest::callbacksWithoutRoutine() {
    engine::TaskSource<int> source;
    engine::Task<int> task = source.task();
    QStringList log;
    task.then([&log](const int& value) { log.append(QString("result %1").arg(value)); },
              [&log](const QString& message) { log.append("error " + message); });
    QVERIFY(!task.isDone());
    // Runs the callback before returning, so the log can be checked on the next line. Only the
    // handler that matches the outcome is called.
    source.setResult(42);
    QCOMPARE(log, QStringList({"result 42"}));
    QCOMPARE(task.result(), 42);

    // Already done: the callback runs at once.
    task.then([&log](const int& value) { log.append(QString("again %1").arg(value)); });
    QCOMPARE(log.last(), QString("again 42"));

    // task() returns a temporary here, so the callbacks have to live in what the source shares
    // with its tasks and not in the Task object itself.
    engine::TaskSource<void> failing;
    failing.task().then([&log] { log.append("unexpected"); },
                        [&log](const QString& message) { log.append(message); });
    failing.setError("denied");
    QCOMPARE(log.last(), QString("denied"));
    QVERIFY(failing.task().isFailed());
    QCOMPARE(failing.task().errorMessage(), QString("denied"));
}

void TaskTest::callbacksSkipDestroyedContext() {
    engine::Engine engine;
    engine::GameObject* screen = engine::GameObject::create("Screen");
    engine::TaskSource<QString> first;
    engine::TaskSource<QString> second;
    QStringList log;
    first.task().then(screen, [&log](const QString& text) { log.append(text); });
    second.task().then(screen, [&log](const QString& text) { log.append(text); });
    first.setResult("shown");
    engine::Object::destroy(screen);
    // Lets the destruction take effect before the second result arrives; its callback is then
    // skipped because its context object is gone.
    engine.step(0.01f);
    second.setResult("dropped");
    QCOMPARE(log, QStringList({"shown"}));
}

void TaskTest::abandonedSourceFailsItsTask() {
    engine::Task<Reply> task;
    {
        engine::TaskSource<Reply> source;
        task = source.task();
        // Copies stand for the same source. Once both have left the block with no result set, the
        // task fails instead of staying open.
        engine::TaskSource<Reply> copy = source;
        Q_UNUSED(copy);
    }
    QVERIFY(task.isDone());
    QVERIFY(task.isFailed());
    QCOMPARE(task.errorMessage(), QString("abandoned"));
}

void TaskTest::resultFromQtCallbackArrivesWhileStepping() {
    Seen seen;
    engine::Engine engine;
    Caller* caller = engine::GameObject::create("Root")->addComponent<Caller>(&seen);
    engine::TaskSource<Reply> source;
    caller->startRoutine(caller->awaitReply(source.task()));
    // Real time, as a network reply would take; game time runs out long before it fires.
    QTimer::singleShot(30, [source] { source.setResult({200, "from the event loop"}); });
    QVERIFY(GameTime::stepUntil([&seen] { return seen.resumedFrame > 0; }, 0.1));
    QCOMPARE(seen.log.last(), QString("reply 200 from the event loop"));

    // A condition that never holds: the game-time budget is spent, then the real-time one.
    const double start = engine::Time::unscaledTime();
    QVERIFY(!GameTime::stepUntil([] { return false; }, 0.5, GameTime::Frame, 20));
    // Game time advances by the 0.5 s budget, less a little rounding, and by less than one frame
    // more. Waiting in real time afterwards must not move it.
    QVERIFY(engine::Time::unscaledTime() - start >= 0.5 - 1e-6);
    QVERIFY(engine::Time::unscaledTime() - start < 0.5 + GameTime::Frame);
}

// The application object this creates supplies the event loop that the timer depends on, without a
// GUI.
QTEST_GUILESS_MAIN(TaskTest)
#include "tst_tasks.moc"
