/*
 * Runs chains of steps that hand on control by calling a continuation, and checks their order down
 * to the frame. A sequence starts a step and goes on when that step calls next; a parallel tween
 * starts all its steps and waits for each; a group does the same with whole sequences. Steps
 * either call next at once or after a delay in game time, and they write to a log that the tests
 * compare. An engine must exist while delays run, and step() moves it on by frames.
 */
#include "FrameStep.h"
#include "core/ParallelTween.h"
#include "core/TweenExt.h"
#include "core/TweenSeq.h"
#include "core/TweenSeqGruop.h"
#include "engine/Engine.h"

#include <QTest>

#include <memory>

using namespace Torvik;

namespace {

// A step that notes its start and its end in log and takes frames frames of game time.
TweenSeq::Step timedStep(QStringList& log, const QString& name, int frames) {
    // The log is captured by reference and must outlive the delay; the name and next are copied,
    // since the step has returned by the time the delay ends.
    return [&log, name, frames](TweenSeq::Continue next) {
        log << name + " start";
        TweenExt::DelayAction(nullptr, frames * Dt, [&log, name, next] {
            log << name + " end";
            next();
        });
    };
}

// Calls next before it returns, so the following step runs inside the same call.
TweenSeq::Step instantStep(QStringList& log, const QString& name) {
    return [&log, name](TweenSeq::Continue next) {
        log << name;
        next();
    };
}

} // namespace

// Step sequences, parallel steps and sequence groups on the kit's tweens.
class TestTweenSeq : public QObject {
    Q_OBJECT

private slots:
    void init() { m_engine = std::make_unique<Engine>(); }
    void cleanup() { m_engine.reset(); }

    void stepsRunInOrderThenTheCompletion() {
        QStringList log;
        TweenSeq seq;
        seq.Add(timedStep(log, "a", 2));
        seq.Add(instantStep(log, "b"));
        seq.Add(timedStep(log, "c", 1));
        seq.OnComplete([&] { log << "done"; });
        seq.Start();
        // The first step starts within Start, before any frame has passed.
        QCOMPARE(log, QStringList{"a start"});
        QVERIFY(!seq.IsComplete());
        step(2);
        // After two frames "a" ends, and "b" and the start of "c" follow in that same frame:
        // handing on costs no extra frame.
        QCOMPARE(log, (QStringList{"a start", "a end", "b", "c start"}));
        step();
        QCOMPARE(log, (QStringList{"a start", "a end", "b", "c start", "c end", "done"}));
        QVERIFY(seq.IsComplete());
    }

    void emptySequenceCompletesAtOnce() {
        int done = 0;
        TweenSeq seq;
        seq.OnComplete([&] { ++done; });
        seq.Start();
        QCOMPARE(done, 1);
        QVERIFY(seq.IsComplete());
    }

    void breakLetsTheRunningStepFinishAndNothingFollows() {
        QStringList log;
        TweenSeq seq;
        seq.Add(timedStep(log, "a", 2));
        seq.Add(timedStep(log, "b", 1));
        seq.OnComplete([&] { log << "done"; });
        seq.Start();
        step();
        seq.Break();
        // Complete at once, although the delay of "a" still has a frame to go; its later next must
        // start nothing.
        QVERIFY(seq.IsComplete());
        step(5);
        QCOMPARE(log, (QStringList{"a start", "a end"}));
    }

    void breakFromInsideAStep() {
        QStringList log;
        TweenSeq seq;
        seq.Add([&](TweenSeq::Continue next) {
            log << "a";
            seq.Break();
            // The step carries on after breaking its own sequence, so next arrives when the run is
            // already over and must have no effect, neither "b" nor the completion.
            next();
        });
        seq.Add(instantStep(log, "b"));
        seq.OnComplete([&] { log << "done"; });
        seq.Start();
        QCOMPARE(log, QStringList{"a"});
    }

    void restartIgnoresTheBrokenRunsCallbacks() {
        QStringList log;
        TweenSeq seq;
        TweenSeq::Continue stale;
        seq.Add([&](TweenSeq::Continue next) {
            log << "a";
            // Keeps the first run's continuation without calling it, which leaves that run waiting
            // at "a".
            stale = next;
        });
        seq.Add(instantStep(log, "b"));
        seq.Start();
        seq.Break();
        // Break dropped the earlier steps, so the second run holds only "c", as the log shows.
        seq.Add([&](TweenSeq::Continue next) { log << "c", next(); });
        seq.Start();
        // Belongs to the broken run, where "b" would have been next; it must not move either run
        // on.
        stale();
        QCOMPARE(log, (QStringList{"a", "c"}));
    }

    void removedStepDoesNotRun() {
        QStringList log;
        TweenSeq seq;
        seq.Add(instantStep(log, "a"));
        // Add returns a number that Remove takes to find the step again.
        const int b = seq.Add(instantStep(log, "b"));
        seq.Add(instantStep(log, "c"));
        seq.Remove(b);
        seq.Start();
        QCOMPARE(log, (QStringList{"a", "c"}));
        seq.Clear();
        log.clear();
        seq.Start();
        QVERIFY(log.isEmpty());
    }

    void cycleRepeatsUntilBroken() {
        QStringList log;
        int done = 0;
        TweenSeq seq;
        seq.Add(timedStep(log, "a", 1));
        seq.OnComplete([&] { ++done; });
        seq.StartCycle();
        step(3);
        QCOMPARE(log.count("a end"), 3);
        // One start from StartCycle, then each of three frames ends a round and starts another:
        // three ends and four starts.
        QCOMPARE(log.count("a start"), 4);
        seq.Break();
        step(3);
        // The fourth round was running at the break. Its step ends, but no fifth begins.
        QCOMPARE(log.count("a end"), 4);
        QCOMPARE(log.count("a start"), 4);
        // Neither a finished round nor a break counts as completion.
        QCOMPARE(done, 0);
    }

    void instantCycleGoesOnOncePerFrame() {
        QStringList log;
        TweenSeq seq;
        seq.Add(instantStep(log, "a"));
        seq.StartCycle();
        QCOMPARE(log.size(), 1);
        step(3);
        // One round runs in StartCycle and one in each of three frames. Without the wait for a
        // frame, a cycle of instant steps would not return.
        QCOMPARE(log.size(), 4);
        seq.Break();
        step(2);
        QCOMPARE(log.size(), 4);
    }

    void sequenceOutlivesItsHandleWhileRunning() {
        QStringList log;
        {
            // The handle goes out of scope while "a" is still delayed, so the run has to keep its
            // own state alive until "b" and the completion are through.
            TweenSeq seq;
            seq.Add(timedStep(log, "a", 1));
            seq.Add(timedStep(log, "b", 1));
            seq.OnComplete([&] { log << "done"; });
            seq.Start();
        }
        step(2);
        QCOMPARE(log.last(), QStringLiteral("done"));
    }

    void parallelWithoutStepsCompletesAtOnce() {
        int done = 0;
        ParallelTween parallel;
        // With no step to call back, Start itself has to report completion.
        parallel.Start([&] { ++done; });
        QCOMPARE(done, 1);
    }

    void parallelCompletesAfterTheLastStep() {
        QStringList log;
        ParallelTween parallel;
        parallel.Add(timedStep(log, "long", 3));
        parallel.Add(timedStep(log, "short", 1));
        parallel.Add([&](TweenSeq::Continue next) {
            // A step that calls back twice is counted once.
            next();
            next();
        });
        int done = 0;
        parallel.Start([&] { ++done; });
        QCOMPARE(log, (QStringList{"long start", "short start"}));
        step(2);
        // "long" is still running. Had the repeated callback counted twice, it and "short" would
        // have made three calls for three steps after the first frame.
        QCOMPARE(done, 0);
        step();
        QCOMPARE(done, 1);
        step(3);
        QCOMPARE(done, 1);
    }

    void groupCompletesWhenAllSequencesHave() {
        QStringList log;
        TweenSeq first;
        first.Add(timedStep(log, "a", 1));
        TweenSeq second;
        second.Add(timedStep(log, "b", 3));
        TweenSeq instant;
        instant.Add(instantStep(log, "c"));
        TweenSeqGruop group;
        // The instant sequence is added first and finishes during Start, before the others have
        // begun; the group must not take that for the end.
        group.Add(instant);
        group.Add(first);
        group.Add(second);
        int done = 0;
        group.OnComplete([&] { ++done; });
        group.Start();
        // "b" needs three frames, so after two the group is still open although "a" and "c" are
        // done.
        step(2);
        QCOMPARE(done, 0);
        QVERIFY(!group.IsComplete());
        step();
        QCOMPARE(done, 1);
        QVERIFY(group.IsComplete());

        // Started again, it waits for its sequences' new runs.
        group.Start();
        // All three sequences were complete from the first run, and that old state must not
        // complete the new one.
        QCOMPARE(done, 1);
        step(3);
        QCOMPARE(done, 2);
    }

    void emptyGroupCompletesAtOnce() {
        int done = 0;
        TweenSeqGruop group;
        group.OnComplete([&] { ++done; });
        group.Start();
        QCOMPARE(done, 1);
    }

private:
    std::unique_ptr<Engine> m_engine;
};

QTEST_GUILESS_MAIN(TestTweenSeq)
#include "tst_TweenSeq.moc"
