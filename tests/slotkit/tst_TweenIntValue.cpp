/*
 * Counts numbers toward a target over stepped frames and checks the values handed to a callback.
 * The time of a count is the distance divided by the rate per second, held between a minimum and a
 * maximum given at construction. Each test collects the reported values and compares them, or just
 * the last one, after a known number of frames. The counts advance with the engine, so each test
 * has its own.
 */
#include "engine/scene/Engine.h"
#include "slotkit/TweenIntValue.h"
#include "slotkit/TweenLongValue.h"
#include "support/FrameStep.h"

#include <QTest>

#include <memory>

// Whole-number counters shown through the kit's tweens.
class TestTweenIntValue : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { m_engine = std::make_unique<engine::Engine>(); }
    void cleanup() { m_engine.reset(); }

    void countsUpOverTheClampedTime_data() {
        QTest::addColumn<int>("to");
        QTest::addColumn<float>("perSecond");
        QTest::addColumn<int>("frames");
        // 1 s minimum, 2 s maximum; 8 frames of 0.125 s make one second.
        QTest::newRow("short count takes the minimum") << 110 << 1000.0f << 8;
        // From 100 to 250 at 100 per second is 1.5 s, or 12 frames. The row above would take 0.01
        // s and is raised to 1 s.
        QTest::newRow("within range") << 250 << 100.0f << 12;
        // 100000 at 10 per second would be 10000 s and is cut to 2 s, or 16 frames.
        QTest::newRow("long count takes the maximum") << 100100 << 10.0f << 16;
        // A rate of 0 would make the division meaningless; taken as 1, a distance of 1 lasts 1 s.
        QTest::newRow("rate below one counts as one") << 101 << 0.0f << 8;
    }
    void countsUpOverTheClampedTime() {
        QFETCH(int, to);
        QFETCH(float, perSecond);
        QFETCH(int, frames);
        std::vector<int> shown;
        slotkit::TweenIntValue counter(nullptr, 100, 1.0f, 2.0f, true, [&](int v) { shown.push_back(v); });
        counter.tween(to, perSecond);
        // Stops one frame short of the expected end, so a count that finishes early fails as
        // surely as one that finishes late.
        step(frames - 1);
        QVERIFY(!shown.empty());
        QVERIFY(shown.back() < to);
        QVERIFY(std::is_sorted(shown.begin(), shown.end()));
        step();
        QCOMPARE(shown.back(), to);
        QCOMPARE(counter.value(), to);
        // Further frames must not carry the value past the target.
        step(4);
        QCOMPARE(shown.back(), to);
    }

    void stepsShowTheTruncatedInterpolation() {
        std::vector<int> shown;
        slotkit::TweenIntValue counter(nullptr, -5, 0.0f, 10.0f, false, [&](int v) { shown.push_back(v); });
        counter.tween(5, 10.0f); // 1 s
        step(8);
        // Each frame adds 1.25: -3.75, -2.5, -1.25, 0, 1.25, 2.5, 3.75, 5. Cutting toward zero
        // gives -3 for the first, where rounding down would give -4.
        QCOMPARE(shown, (std::vector<int>{-3, -2, -1, 0, 1, 2, 3, 5}));
    }

    void goingDownWithOnlyPositiveJumps() {
        std::vector<int> shown;
        slotkit::TweenIntValue counter(nullptr, 500, 1.0f, 3.0f, true, [&](int v) { shown.push_back(v); });
        // With the flag set, a lower target is taken over inside this call, with one report and no
        // frames needed.
        counter.tween(200, 100.0f);
        QCOMPARE(shown, std::vector<int>{200});
        QCOMPARE(counter.value(), 200);
        step(30);
        QCOMPARE(shown, std::vector<int>{200});
    }

    void goingDownWithoutOnlyPositiveCounts() {
        std::vector<int> shown;
        slotkit::TweenIntValue counter(nullptr, 500, 1.0f, 3.0f, false, [&](int v) { shown.push_back(v); });
        counter.tween(200, 300.0f);
        // A count that runs makes its first report on the next frame, not inside tween().
        QVERIFY(shown.empty());
        // The distance of 300 counts without its sign: at 300 per second it takes 1 s.
        step(8);
        QCOMPARE(shown.back(), 200);
        QVERIFY(shown.size() > 1);
    }

    void newTargetStopsTheRunningCount() {
        std::vector<int> shown;
        slotkit::TweenIntValue counter(nullptr, 0, 1.0f, 1.0f, true, [&](int v) { shown.push_back(v); });
        counter.tween(800, 1.0f);
        step(4);
        // The 800 s this would need are cut to 1 s, so four frames are half the way.
        QCOMPARE(counter.value(), 400);
        counter.tween(100, 1.0f); // below: jumps, and the first count no longer runs
        // Long enough for the first count to have reached 800, had it gone on.
        step(8);
        QCOMPARE(shown.back(), 100);
        QCOMPARE(counter.value(), 100);
    }

    void minimumTimeIsKeptBelowTheMaximum() {
        std::vector<int> shown;
        // Minimum 5 s clamped to the 1 s maximum.
        slotkit::TweenIntValue counter(nullptr, 0, 5.0f, 1.0f, true, [&](int v) { shown.push_back(v); });
        // With the maximum taking precedence, the count is over after eight frames instead of 40.
        counter.tween(1000, 1.0f);
        step(8);
        QCOMPARE(shown.back(), 1000);
    }

    void destroyedCounterReportsNoMore() {
        int calls = 0;
        {
            slotkit::TweenIntValue counter(nullptr, 0, 1.0f, 1.0f, true, [&](int) { ++calls; });
            counter.tween(100, 1.0f);
            // One frame is run so that the counter is destroyed in the middle of its count.
            step();
        }
        const int before = calls;
        // Longer than the whole count would have lasted, so a tween left behind would have called
        // again.
        step(10);
        QCOMPARE(calls, before);
    }

    void longValuesBeyond32Bits() {
        std::vector<long long> shown;
        const long long start = 5'000'000'000LL;
        slotkit::TweenLongValue counter(nullptr, start, 0.5f, 0.5f, true,
                                        [&](long long v) { shown.push_back(v); });
        counter.tween(start + 4'000'000'000LL, 1.0f);
        // Four frames make the 0.5 s, each adding 1,000,000,000. Both the start and the distance
        // exceed a signed 32-bit integer, so narrowing either one would spoil the values.
        step(4);
        QCOMPARE(shown.front(), start + 1'000'000'000LL);
        QCOMPARE(shown.back(), start + 4'000'000'000LL);
    }

private:
    std::unique_ptr<engine::Engine> m_engine;
};

QTEST_GUILESS_MAIN(TestTweenIntValue)
#include "tst_TweenIntValue.moc"
