/*
 * Schedules callbacks on a timeline with after() and moves its clock by hand with advance(), so no
 * real time passes. The cases check the order of calls, chains that schedule themselves,
 * cancelling from inside a call and steps that must not move the clock.
 */
#include "ludo/GameTimeline.h"

#include <QStringList>
#include <QTest>

using ludo::GameTimeline;

class GameTimelineTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void runsInDueOrder() {
        ludo::GameTimeline timeline;
        QStringList order;
        // "b" and "c" are both due at 2.0 and must keep the order they were added in, while "a"
        // was added second but is due first.
        timeline.after(2.0, [&] { order << "b"; });
        timeline.after(1.0, [&] { order << "a"; });
        timeline.after(2.0, [&] { order << "c"; });
        timeline.advance(1.5);
        QCOMPARE(order, QStringList{"a"});
        timeline.advance(0.5);
        QCOMPARE(order, (QStringList{"a", "b", "c"}));
        QVERIFY(!timeline.hasPending());
    }

    // A chain of calls (each scheduling the next) lands on the same times in one long step as in frames.
    void longStepRunsLikeFrames_data() {
        QTest::addColumn<double>("frame");
        QTest::newRow("one step") << 10.0;
        QTest::newRow("frames of 0.05") << 0.05;
        QTest::newRow("frames of 0.3") << 0.3;
    }
    void longStepRunsLikeFrames() {
        QFETCH(double, frame);
        ludo::GameTimeline timeline;
        std::vector<double> seen;
        std::function<void()> tick = [&] {
            seen.push_back(timeline.now());
            if (seen.size() < 5)
                timeline.after(1.0, tick);
        };
        timeline.after(0.1, tick);
        // The slack of 1e-9 keeps rounding in the summed frames from adding a step. The last call
        // is due at 4.1, well inside the run.
        for (double t = 0; t < 10.0 - 1e-9; t += frame)
            timeline.advance(frame);
        QCOMPARE(int(seen.size()), 5);
        for (int i = 0; i < 5; ++i)
            QVERIFY(qAbs(seen[i] - (0.1 + i)) < 1e-9);
    }

    void cancelStopsCalls() {
        ludo::GameTimeline timeline;
        int runs = 0;
        const auto id = timeline.after(1.0, [&] { ++runs; });
        // Cancels while the calls due at 1.0 are being run, so the one added after it must be
        // dropped too.
        timeline.after(1.0, [&] { timeline.cancelAll(); });
        timeline.after(1.0, [&] { ++runs; });
        timeline.cancel(id);
        timeline.advance(5.0);
        QCOMPARE(runs, 0);
    }

    void badStepsAreIgnored() {
        ludo::GameTimeline timeline;
        int runs = 0;
        timeline.after(0.5, [&] { ++runs; });
        timeline.advance(-1.0);
        timeline.advance(std::numeric_limits<double>::quiet_NaN());
        QCOMPARE(timeline.now(), 0.0);
        timeline.advance(0.5);
        QCOMPARE(runs, 1);
    }
};

QTEST_GUILESS_MAIN(GameTimelineTest)
#include "tst_GameTimeline.moc"
