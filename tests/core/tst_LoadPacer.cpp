#include "core/scenes/LoadPacer.h"

#include <QTest>

namespace {

struct Run {
    std::vector<float> shown;
    std::vector<float> estimates;
    double timeToFull = 0.0; // game seconds from the first step until the progress is full
    double time = 0.0;
};

// Drives the pacer as the loader does, each wait taken in full, with the load's fraction by time.
Run pace(const std::function<float(double time)>& fraction, int maxSteps = 400) {
    core::LoadPacer pacer;
    Run run;
    double lastStep = 0.0;
    for (int i = 0; i < maxSteps && !pacer.finished(fraction(run.time)); ++i) {
        const float wait = pacer.step(run.time - lastStep, fraction(run.time));
        lastStep = run.time;
        run.shown.push_back(pacer.progress());
        run.estimates.push_back(pacer.estimate());
        if (pacer.progress() >= 1.0f && run.timeToFull == 0.0)
            run.timeToFull = run.time;
        run.time += wait;
    }
    return run;
}

} // namespace

// The loader's progress pace on game time, for loads of every speed.
class TestLoadPacer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fastLoadShowsTwentyFiveStepsInAQuarterSecond() {
        const Run run = pace([](double) { return 1.0f; });
        QCOMPARE(run.shown.size(), std::size_t(25));
        QVERIFY(qFuzzyCompare(run.shown.front(), 0.04f));
        QCOMPARE(run.shown.back(), 1.0f);
        QVERIFY(std::is_sorted(run.shown.begin(), run.shown.end()));
        // Past half done, the estimate shortens towards its 0.2 s floor.
        QVERIFY2(run.timeToFull > 0.19 && run.timeToFull < 0.25, qPrintable(QString::number(run.timeToFull)));
        QCOMPARE(run.estimates.back(), core::LoadPacer::minEstimate);
    }

    void slowLoadLengthensTheEstimateUpToFiveSeconds() {
        // Below half done for 30 s, then done.
        const Run run = pace([](double t) { return t < 30.0 ? 0.3f : 1.0f; });
        QVERIFY(run.estimates.size() > 25);
        // 10 % longer per step once half the estimate has passed, capped at 5 s.
        const auto grown = std::adjacent_find(run.estimates.begin(), run.estimates.end(),
                                              [](float a, float b) { return b > a; });
        QVERIFY(grown != run.estimates.end());
        QVERIFY(qFuzzyCompare(*(grown + 1), *grown * 1.1f));
        QCOMPARE(*std::max_element(run.estimates.begin(), run.estimates.end()), core::LoadPacer::maxEstimate);
        // The shown progress gets to full, then the loader waits for the load itself.
        QCOMPARE(run.shown[24], 1.0f);
        QVERIFY(run.timeToFull > 0.25);
        QVERIFY(run.time >= 30.0);
    }

    void exactlyHalfDoneKeepsTheEstimate() {
        const Run run = pace([](double t) { return t < 1.0 ? 0.5f : 1.0f; });
        QCOMPARE(run.estimates[20], core::LoadPacer::startEstimate);
    }

    void fullProgressWaitsForTheLoad() {
        core::LoadPacer pacer;
        for (int i = 0; i < 25; ++i)
            pacer.step(0.01, 0.2f);
        QCOMPARE(pacer.progress(), 1.0f);
        QVERIFY(!pacer.finished(0.89f));
        QVERIFY(pacer.finished(0.9f));
        pacer.step(0.01, 0.2f);
        QCOMPARE(pacer.progress(), 1.0f);
    }
};

QTEST_GUILESS_MAIN(TestLoadPacer)
#include "tst_LoadPacer.moc"
