/*
 * Checks the engine's easing function against a second, double-precision implementation kept in
 * this test. One table of easings drives both the comparison at five points and the check of the
 * ends, and a separate set of hand-computed values guards against both implementations sharing a
 * mistake. Adding an easing means extending the reference switch and the table together, since
 * neither is derived from the enum.
 */
#include "engine/tween/Ease.h"

#include <QtTest>

#include <cmath>
#include <functional>

// Makes the enum known to Qt's meta-type system so that it can be a test column and be read back
// by QFETCH. The macro belongs at global scope, hence its place before the namespace.
Q_DECLARE_METATYPE(engine::Ease)

namespace {

// Penner's equations in their original (t, b, c, d) form with b = 0, c = 1, d = 1, written out here apart
// from the library so a slip in either shows.
constexpr double Pi = 3.14159265358979323846;

// Four parabolas of the same steepness, each shifted so that it meets its neighbour at height 1,
// since 2.75 squared is 7.5625. For t = 0.5 the second applies: 0.5 - 1.5 / 2.75 is about
// -0.04545, its square times 7.5625 is 0.015625, and adding 0.75 gives 0.765625.
double bounceOut(double t) {
    if (t < 1 / 2.75)
        return 7.5625 * t * t;
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return 7.5625 * t * t + .75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return 7.5625 * t * t + .9375;
    }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + .984375;
}

// p is the period of the sine, and a quarter of it shifts the wave so that the curve arrives at 1.
// The ends return early because the formula itself gives about -0.0005 at t = 0 for p = 0.3, more
// than the test tolerates.
double elasticIn(double t, double p) {
    if (t == 0 || t == 1)
        return t;
    const double s = p / 4;
    t -= 1;
    return -(std::pow(2, 10 * t) * std::sin((t - s) * (2 * Pi) / p));
}

double elasticOut(double t, double p) {
    if (t == 0 || t == 1)
        return t;
    const double s = p / 4;
    // With t = 0.25 and p = 0.3 the sine's argument is 210 degrees, so the result is 1 - 0.5 *
    // 2^-2.5, about 0.9116, the value knownValues expects.
    return std::pow(2, -10 * t) * std::sin((t - s) * (2 * Pi) / p) + 1;
}

// Expects t from 0 to 1; the circular cases would take the root of a negative number beyond that.
// t is a copy, so the cases are free to shift and scale it.
double penner(engine::Ease ease, double t) {
    const double s = 1.70158;
    switch (ease) {
    case engine::Ease::Linear:
        return t;
    case engine::Ease::InSine:
        return -std::cos(t * (Pi / 2)) + 1;
    case engine::Ease::OutSine:
        return std::sin(t * (Pi / 2));
    case engine::Ease::InOutSine:
        return -0.5 * (std::cos(Pi * t) - 1);
    case engine::Ease::InQuad:
        return t * t;
    case engine::Ease::OutQuad:
        return -t * (t - 2);
    case engine::Ease::InOutQuad:
        // The InOut cases double t so that each half runs over a full unit, then halve the height.
        // Here 0.25 becomes 0.5 and gives 0.125, while 0.75 becomes 1.5, is shifted to 0.5 and
        // gives 0.875.
        t *= 2;
        if (t < 1)
            return 0.5 * t * t;
        t -= 1;
        return -0.5 * (t * (t - 2) - 1);
    case engine::Ease::InCubic:
        return t * t * t;
    case engine::Ease::OutCubic:
        t -= 1;
        return t * t * t + 1;
    case engine::Ease::InOutCubic:
        t *= 2;
        if (t < 1)
            return 0.5 * t * t * t;
        t -= 2;
        return 0.5 * (t * t * t + 2);
    case engine::Ease::InQuart:
        return t * t * t * t;
    case engine::Ease::OutQuart:
        t -= 1;
        // An even power loses the sign of t - 1, so the curve is turned over by the leading minus;
        // the odd powers need no such step.
        return -(t * t * t * t - 1);
    case engine::Ease::InOutQuart:
        t *= 2;
        if (t < 1)
            return 0.5 * t * t * t * t;
        t -= 2;
        return -0.5 * (t * t * t * t - 2);
    case engine::Ease::InQuint:
        return t * t * t * t * t;
    case engine::Ease::OutQuint:
        t -= 1;
        return t * t * t * t * t + 1;
    case engine::Ease::InOutQuint:
        t *= 2;
        if (t < 1)
            return 0.5 * t * t * t * t * t;
        t -= 2;
        return 0.5 * (t * t * t * t * t + 2);
    case engine::Ease::InExpo:
        // The power is 2^-10 at t = 0, about 0.001, so the start is set to 0 explicitly. OutExpo
        // has the same gap at t = 1.
        return t == 0 ? 0 : std::pow(2, 10 * (t - 1));
    case engine::Ease::OutExpo:
        return t == 1 ? 1 : -std::pow(2, -10 * t) + 1;
    case engine::Ease::InOutExpo:
        if (t == 0 || t == 1)
            return t;
        t *= 2;
        if (t < 1)
            return 0.5 * std::pow(2, 10 * (t - 1));
        t -= 1;
        return 0.5 * (-std::pow(2, -10 * t) + 2);
    case engine::Ease::InCirc:
        return -(std::sqrt(1 - t * t) - 1);
    case engine::Ease::OutCirc:
        t -= 1;
        return std::sqrt(1 - t * t);
    case engine::Ease::InOutCirc:
        t *= 2;
        if (t < 1)
            return -0.5 * (std::sqrt(1 - t * t) - 1);
        t -= 2;
        return 0.5 * (std::sqrt(1 - t * t) + 1);
    case engine::Ease::InElastic:
        return elasticIn(t, 0.3);
    case engine::Ease::OutElastic:
        return elasticOut(t, 0.3);
    // Uses a longer period of 0.45 and so does not call the two helpers. At t = 0.5 the second
    // half begins with a sine of -1, giving -0.5 + 1 = 0.5, where the first half ends.
    case engine::Ease::InOutElastic: {
        if (t == 0 || t == 1)
            return t;
        const double p = 0.3 * 1.5;
        const double a = p / 4;
        t *= 2;
        if (t < 1) {
            t -= 1;
            return -0.5 * (std::pow(2, 10 * t) * std::sin((t - a) * (2 * Pi) / p));
        }
        t -= 1;
        return std::pow(2, -10 * t) * std::sin((t - a) * (2 * Pi) / p) * 0.5 + 1;
    }
    case engine::Ease::InBack:
        // Negative while t is below s / (s + 1), about 0.63. At 0.5 it is 0.25 * (1.35079 -
        // 1.70158) = -0.0876975.
        return t * t * ((s + 1) * t - s);
    case engine::Ease::OutBack:
        t -= 1;
        return t * t * ((s + 1) * t + s) + 1;
    case engine::Ease::InOutBack: {
        const double s2 = s * 1.525;
        t *= 2;
        if (t < 1)
            return 0.5 * (t * t * ((s2 + 1) * t - s2));
        t -= 2;
        return 0.5 * (t * t * ((s2 + 1) * t + s2) + 2);
    }
    case engine::Ease::InBounce:
        // The In form is the Out form turned by half a circle: time and height are both subtracted
        // from 1.
        return 1 - bounceOut(1 - t);
    case engine::Ease::OutBounce:
        return bounceOut(t);
    case engine::Ease::InOutBounce:
        if (t < 0.5)
            return (1 - bounceOut(1 - t * 2)) * 0.5;
        return bounceOut(t * 2 - 1) * 0.5 + 0.5;
    }
    // Reached only for a value without a case. It lies far from any result the table expects, so a
    // forgotten easing shows up as a failed comparison.
    return -1;
}

struct Named {
    engine::Ease ease;
    const char* name;
};

// Kept by hand: an easing missing here is neither compared with its equation nor checked at its
// ends. The names only label the test rows.
const Named AllEases[] = {
    {engine::Ease::Linear, "Linear"},
    {engine::Ease::InSine, "InSine"},
    {engine::Ease::OutSine, "OutSine"},
    {engine::Ease::InOutSine, "InOutSine"},
    {engine::Ease::InQuad, "InQuad"},
    {engine::Ease::OutQuad, "OutQuad"},
    {engine::Ease::InOutQuad, "InOutQuad"},
    {engine::Ease::InCubic, "InCubic"},
    {engine::Ease::OutCubic, "OutCubic"},
    {engine::Ease::InOutCubic, "InOutCubic"},
    {engine::Ease::InQuart, "InQuart"},
    {engine::Ease::OutQuart, "OutQuart"},
    {engine::Ease::InOutQuart, "InOutQuart"},
    {engine::Ease::InQuint, "InQuint"},
    {engine::Ease::OutQuint, "OutQuint"},
    {engine::Ease::InOutQuint, "InOutQuint"},
    {engine::Ease::InExpo, "InExpo"},
    {engine::Ease::OutExpo, "OutExpo"},
    {engine::Ease::InOutExpo, "InOutExpo"},
    {engine::Ease::InCirc, "InCirc"},
    {engine::Ease::OutCirc, "OutCirc"},
    {engine::Ease::InOutCirc, "InOutCirc"},
    {engine::Ease::InElastic, "InElastic"},
    {engine::Ease::OutElastic, "OutElastic"},
    {engine::Ease::InOutElastic, "InOutElastic"},
    {engine::Ease::InBack, "InBack"},
    {engine::Ease::OutBack, "OutBack"},
    {engine::Ease::InOutBack, "InOutBack"},
    {engine::Ease::InBounce, "InBounce"},
    {engine::Ease::OutBounce, "OutBounce"},
    {engine::Ease::InOutBounce, "InOutBounce"},
};

} // namespace

class EaseTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void matchesThePennerEquations_data();
    void matchesThePennerEquations();
    void knownValues_data();
    void knownValues();
    void progressOutsideTheRangeIsClamped();
};

void EaseTest::matchesThePennerEquations_data() {
    QTest::addColumn<engine::Ease>("ease");
    QTest::addColumn<float>("t");
    QTest::addColumn<double>("expected");
    // The five points are exact in binary, so converting them from float to double gives the
    // reference the very same input. With 31 easings this makes 155 rows, named like "OutQuad at
    // 0.25".
    for (const Named& named : AllEases)
        for (float t : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f})
            QTest::addRow("%s at %.2f", named.name, double(t))
                << named.ease << t << penner(named.ease, double(t));
}

void EaseTest::matchesThePennerEquations() {
    QFETCH(engine::Ease, ease);
    QFETCH(float, t);
    QFETCH(double, expected);
    const float value = engine::easeValue(ease, t);
    // The tolerance allows for float results against a double reference. Nine significant digits
    // are enough to tell any two floats apart in the message.
    QVERIFY2(
        std::abs(double(value) - expected) < 1e-5,
        qPrintable(QString("got %1, expected %2").arg(double(value), 0, 'g', 9).arg(expected, 0, 'g', 9)));
}

// Values worked out by hand, so the table above is not only checked against itself.
void EaseTest::knownValues_data() {
    QTest::addColumn<engine::Ease>("ease");
    QTest::addColumn<float>("t");
    QTest::addColumn<double>("expected");
    // These rows test the library without going through penner. For this one, -0.5 * (0.5 - 2) =
    // 0.75.
    QTest::newRow("OutQuad half") << engine::Ease::OutQuad << 0.5f << 0.75;
    QTest::newRow("InOutCubic quarter") << engine::Ease::InOutCubic << 0.25f << 0.0625;
    QTest::newRow("OutBounce half") << engine::Ease::OutBounce << 0.5f << 0.765625;
    QTest::newRow("InBack half dips below") << engine::Ease::InBack << 0.5f << -0.0876975;
    QTest::newRow("OutBack half overshoots") << engine::Ease::OutBack << 0.5f << 1.0876975;
    QTest::newRow("InExpo half") << engine::Ease::InExpo << 0.5f << 0.03125;
    QTest::newRow("InOutSine quarter") << engine::Ease::InOutSine << 0.25f << (1 - std::sqrt(0.5)) / 2;
    QTest::newRow("OutElastic quarter") << engine::Ease::OutElastic << 0.25f << 1 - 0.5 * std::pow(2, -2.5);
    QTest::newRow("ends are exact: OutElastic") << engine::Ease::OutElastic << 1.0f << 1.0;
    QTest::newRow("ends are exact: InSine") << engine::Ease::InSine << 1.0f << 1.0;
}

void EaseTest::knownValues() {
    QFETCH(engine::Ease, ease);
    QFETCH(float, t);
    QFETCH(double, expected);
    // Ten times stricter than the comparison with the equations.
    QVERIFY2(std::abs(double(engine::easeValue(ease, t)) - expected) < 1e-6,
             qPrintable(QString::number(double(engine::easeValue(ease, t)), 'g', 9)));
}

void EaseTest::progressOutsideTheRangeIsClamped() {
    for (const Named& named : AllEases) {
        // QCOMPARE on floats uses a relative tolerance, which shrinks to nothing when one side is
        // 0, so the start must be exactly 0 while the end may differ from 1 by rounding. Only the
        // input is clamped: in between, Back and Elastic may leave the range from 0 to 1.
        QCOMPARE(engine::easeValue(named.ease, -0.5f), 0.0f);
        QCOMPARE(engine::easeValue(named.ease, 0.0f), 0.0f);
        QCOMPARE(engine::easeValue(named.ease, 1.0f), 1.0f);
        QCOMPARE(engine::easeValue(named.ease, 2.0f), 1.0f);
    }
}

// No window system is needed, as the tests only do arithmetic.
QTEST_GUILESS_MAIN(EaseTest)
#include "tst_Ease.moc"
