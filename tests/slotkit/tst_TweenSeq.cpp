/*
 * Chains steps that each receive a function to call when they are finished, and checks the order
 * in which they run. Two helpers make steps that write to a log: one goes on after some frames,
 * the other at once. A sequence runs its steps one after another, a parallel tween starts its
 * steps together and waits for all of them, and a group does the same with whole sequences.
 * Starting runs everything up to the first step that waits, so some checks need no frame at all.
 */
#include "engine/scene/Engine.h"
#include "slotkit/ParallelTween.h"
#include "slotkit/TweenExt.h"
#include "slotkit/TweenSeq.h"
#include "slotkit/TweenSeqGroup.h"
#include "support/FrameStep.h"

#include <QTest>

#include <memory>

namespace {

// A step that notes its start and its end in log and takes frames frames of game time.
slotkit::TweenSeq::Step timedStep(QStringList& log, const QString& name, int frames) {
    // The log is held by reference and must outlive the pending delay; the name and the frame
    // count are copied.
    return [&log, name, frames](slotkit::TweenSeq::Continue next) {
        log << name + " start";
        slotkit::TweenExt::delayAction(nullptr, frames * Dt, [&log, name, next] {
            log << name + " end";
            next();
        });
    };
}

// Goes on from within the step itself, so a sequence made only of these is finished before Start()
// returns.
slotkit::TweenSeq::Step instantStep(QStringList& log, const QString& name) {
    return [&log, name](slotkit::TweenSeq::Continue next) {
        log << name;
        next();
    };
}

} // namespace

// Step sequences, parallel steps and sequence groups on the kit's tweens.
class TestTweenSeq : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { m_engine = std::make_unique<engine::Engine>(); }
    void cleanup() { m_engine.reset(); }

    void stepsRunInOrderThenTheCompletion() {
        QStringList log;
        slotkit::TweenSeq seq;
        seq.add(timedStep(log, "a", 2));
        seq.add(instantStep(log, "b"));
        seq.add(timedStep(log, "c", 1));
        seq.onComplete([&] { log << "done"; });
        seq.Start();
        QCOMPARE(log, QStringList{"a start"});
        QVERIFY(!seq.isComplete());
        step(2);
        // The end of a, the whole of b and the start of c fall into one frame, since nothing
        // between them waits.
        QCOMPARE(log, (QStringList{"a start", "a end", "b", "c start"}));
        step();
        QCOMPARE(log, (QStringList{"a start", "a end", "b", "c start", "c end", "done"}));
        QVERIFY(seq.isComplete());
    }

    void emptySequenceCompletesAtOnce() {
        int done = 0;
        slotkit::TweenSeq seq;
        seq.onComplete([&] { ++done; });
        seq.Start();
        // With no step to wait for, the completion is called inside Start().
        QCOMPARE(done, 1);
        QVERIFY(seq.isComplete());
    }

    void breakLetsTheRunningStepFinishAndNothingFollows() {
        QStringList log;
        slotkit::TweenSeq seq;
        seq.add(timedStep(log, "a", 2));
        seq.add(timedStep(log, "b", 1));
        seq.onComplete([&] { log << "done"; });
        seq.Start();
        step();
        seq.Break();
        // Breaking marks the sequence complete at once, but the completion callback is not called.
        QVERIFY(seq.isComplete());
        step(5);
        // The delay of a was already running and still logs its end; its call to go on is then
        // ignored.
        QCOMPARE(log, (QStringList{"a start", "a end"}));
    }

    void breakFromInsideAStep() {
        QStringList log;
        slotkit::TweenSeq seq;
        seq.add([&](slotkit::TweenSeq::Continue next) {
            log << "a";
            seq.Break();
            // Going on after the break has no effect, so neither b nor the completion follows.
            next();
        });
        seq.add(instantStep(log, "b"));
        seq.onComplete([&] { log << "done"; });
        seq.Start();
        QCOMPARE(log, QStringList{"a"});
    }

    void restartIgnoresTheBrokenRunsCallbacks() {
        QStringList log;
        slotkit::TweenSeq seq;
        slotkit::TweenSeq::Continue stale;
        seq.add([&](slotkit::TweenSeq::Continue next) {
            log << "a";
            // Keeps the first run's function without calling it, which leaves that run waiting at
            // this step.
            stale = next;
        });
        seq.add(instantStep(log, "b"));
        seq.Start();
        seq.Break();
        seq.add([&](slotkit::TweenSeq::Continue next) { log << "c", next(); });
        // The new run holds only the step added after the break: a is not logged a second time.
        seq.Start();
        // If the old function were still honored, b would appear in the log.
        stale();
        QCOMPARE(log, (QStringList{"a", "c"}));
    }

    void removedStepDoesNotRun() {
        QStringList log;
        slotkit::TweenSeq seq;
        seq.add(instantStep(log, "a"));
        // add() returns the handle that remove() takes.
        const int b = seq.add(instantStep(log, "b"));
        seq.add(instantStep(log, "c"));
        seq.remove(b);
        seq.Start();
        QCOMPARE(log, (QStringList{"a", "c"}));
        // The log is emptied along with the sequence, so a step left behind would show after the
        // next start.
        seq.clear();
        log.clear();
        seq.Start();
        QVERIFY(log.isEmpty());
    }

    void cycleRepeatsUntilBroken() {
        QStringList log;
        int done = 0;
        slotkit::TweenSeq seq;
        seq.add(timedStep(log, "a", 1));
        seq.onComplete([&] { ++done; });
        seq.startCycle();
        step(3);
        QCOMPARE(log.count("a end"), 3);
        // The fourth round begins in the same frame in which the third ends, so there is one more
        // start than ends.
        QCOMPARE(log.count("a start"), 4);
        seq.Break();
        step(3);
        QCOMPARE(log.count("a end"), 4);
        QCOMPARE(log.count("a start"), 4);
        // Neither a finished round nor the break counts as completion of a cycle.
        QCOMPARE(done, 0);
    }

    void instantCycleGoesOnOncePerFrame() {
        QStringList log;
        slotkit::TweenSeq seq;
        seq.add(instantStep(log, "a"));
        seq.startCycle();
        // The first round runs inside startCycle() and each later one waits for a frame, giving
        // four after three frames. Without that wait, steps that finish at once would repeat
        // without end.
        QCOMPARE(log.size(), 1);
        step(3);
        QCOMPARE(log.size(), 4);
        seq.Break();
        step(2);
        QCOMPARE(log.size(), 4);
    }

    void sequenceOutlivesItsHandleWhileRunning() {
        QStringList log;
        {
            // The handle is destroyed at the end of this block while a is still waiting, yet the
            // run carries on to its completion. The log is declared outside because the steps
            // still write to it.
            slotkit::TweenSeq seq;
            seq.add(timedStep(log, "a", 1));
            seq.add(timedStep(log, "b", 1));
            seq.onComplete([&] { log << "done"; });
            seq.Start();
        }
        step(2);
        QCOMPARE(log.last(), QStringLiteral("done"));
    }

    void parallelWithoutStepsCompletesAtOnce() {
        int done = 0;
        slotkit::ParallelTween parallel;
        parallel.Start([&] { ++done; });
        // There is nothing to wait for, so the callback runs within Start().
        QCOMPARE(done, 1);
    }

    void parallelCompletesAfterTheLastStep() {
        QStringList log;
        slotkit::ParallelTween parallel;
        parallel.add(timedStep(log, "long", 3));
        parallel.add(timedStep(log, "short", 1));
        parallel.add([&](slotkit::TweenSeq::Continue next) {
            // A step that calls back twice is counted once.
            next();
            // Were this counted, the two calls and the short step would add up to three after one
            // frame, and the tween would complete while the long step was still running.
            next();
        });
        int done = 0;
        parallel.Start([&] { ++done; });
        QCOMPARE(log, (QStringList{"long start", "short start"}));
        step(2);
        QCOMPARE(done, 0);
        step();
        QCOMPARE(done, 1);
        step(3);
        // The completion comes once; later frames do not repeat it.
        QCOMPARE(done, 1);
    }

    void groupCompletesWhenAllSequencesHave() {
        QStringList log;
        slotkit::TweenSeq first;
        first.add(timedStep(log, "a", 1));
        slotkit::TweenSeq second;
        second.add(timedStep(log, "b", 3));
        slotkit::TweenSeq instant;
        instant.add(instantStep(log, "c"));
        slotkit::TweenSeqGroup group;
        // Added first on purpose of order: it completes within Start(), and the group must still
        // wait for the two timed ones.
        group.add(instant);
        group.add(first);
        group.add(second);
        int done = 0;
        group.onComplete([&] { ++done; });
        group.Start();
        // By now two of the three sequences are complete, and the group is still waiting for the
        // one that takes three frames.
        step(2);
        QCOMPARE(done, 0);
        QVERIFY(!group.isComplete());
        step();
        QCOMPARE(done, 1);
        QVERIFY(group.isComplete());

        // Started again, it waits for its sequences' new runs.
        group.Start();
        // The completed state left from the first run does not count. Unlike after a break, the
        // sequences still hold their steps and need their three frames again.
        QCOMPARE(done, 1);
        step(3);
        QCOMPARE(done, 2);
    }

    void emptyGroupCompletesAtOnce() {
        int done = 0;
        slotkit::TweenSeqGroup group;
        group.onComplete([&] { ++done; });
        group.Start();
        // As with an empty sequence, completion is reported inside Start().
        QCOMPARE(done, 1);
    }

private:
    // Drives the delays, so it is made before and destroyed after each test.
    std::unique_ptr<engine::Engine> m_engine;
};

QTEST_GUILESS_MAIN(TestTweenSeq)
#include "tst_TweenSeq.moc"
