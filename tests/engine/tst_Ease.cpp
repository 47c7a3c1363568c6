#include "engine/Ease.h"

#include <QtTest>

#include <cmath>
#include <functional>

Q_DECLARE_METATYPE(Ease)

namespace {

// Penner's equations in their original (t, b, c, d) form with b = 0, c = 1, d = 1, written out here apart
// from the library so a slip in either shows.
constexpr double Pi = 3.14159265358979323846;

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
    return std::pow(2, -10 * t) * std::sin((t - s) * (2 * Pi) / p) + 1;
}

double penner(Ease ease, double t) {
    const double s = 1.70158;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return -std::cos(t * (Pi / 2)) + 1;
    case Ease::OutSine:
        return std::sin(t * (Pi / 2));
    case Ease::InOutSine:
        return -0.5 * (std::cos(Pi * t) - 1);
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return -t * (t - 2);
    case Ease::InOutQuad:
        t *= 2;
        if (t < 1)
            return 0.5 * t * t;
        t -= 1;
        return -0.5 * (t * (t - 2) - 1);
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        t -= 1;
        return t * t * t + 1;
    case Ease::InOutCubic:
        t *= 2;
        if (t < 1)
            return 0.5 * t * t * t;
        t -= 2;
        return 0.5 * (t * t * t + 2);
    case Ease::InQuart:
        return t * t * t * t;
    case Ease::OutQuart:
        t -= 1;
        return -(t * t * t * t - 1);
    case Ease::InOutQuart:
        t *= 2;
        if (t < 1)
            return 0.5 * t * t * t * t;
        t -= 2;
        return -0.5 * (t * t * t * t - 2);
    case Ease::InQuint:
        return t * t * t * t * t;
    case Ease::OutQuint:
        t -= 1;
        return t * t * t * t * t + 1;
    case Ease::InOutQuint:
        t *= 2;
        if (t < 1)
            return 0.5 * t * t * t * t * t;
        t -= 2;
        return 0.5 * (t * t * t * t * t + 2);
    case Ease::InExpo:
        return t == 0 ? 0 : std::pow(2, 10 * (t - 1));
    case Ease::OutExpo:
        return t == 1 ? 1 : -std::pow(2, -10 * t) + 1;
    case Ease::InOutExpo:
        if (t == 0 || t == 1)
            return t;
        t *= 2;
        if (t < 1)
            return 0.5 * std::pow(2, 10 * (t - 1));
        t -= 1;
        return 0.5 * (-std::pow(2, -10 * t) + 2);
    case Ease::InCirc:
        return -(std::sqrt(1 - t * t) - 1);
    case Ease::OutCirc:
        t -= 1;
        return std::sqrt(1 - t * t);
    case Ease::InOutCirc:
        t *= 2;
        if (t < 1)
            return -0.5 * (std::sqrt(1 - t * t) - 1);
        t -= 2;
        return 0.5 * (std::sqrt(1 - t * t) + 1);
    case Ease::InElastic:
        return elasticIn(t, 0.3);
    case Ease::OutElastic:
        return elasticOut(t, 0.3);
    case Ease::InOutElastic: {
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
    case Ease::InBack:
        return t * t * ((s + 1) * t - s);
    case Ease::OutBack:
        t -= 1;
        return t * t * ((s + 1) * t + s) + 1;
    case Ease::InOutBack: {
        const double s2 = s * 1.525;
        t *= 2;
        if (t < 1)
            return 0.5 * (t * t * ((s2 + 1) * t - s2));
        t -= 2;
        return 0.5 * (t * t * ((s2 + 1) * t + s2) + 2);
    }
    case Ease::InBounce:
        return 1 - bounceOut(1 - t);
    case Ease::OutBounce:
        return bounceOut(t);
    case Ease::InOutBounce:
        if (t < 0.5)
            return (1 - bounceOut(1 - t * 2)) * 0.5;
        return bounceOut(t * 2 - 1) * 0.5 + 0.5;
    }
    return -1;
}

struct Named {
    Ease ease;
    const char* name;
};

const Named AllEases[] = {
    {Ease::Linear, "Linear"},
    {Ease::InSine, "InSine"},
    {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"},
    {Ease::InQuad, "InQuad"},
    {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},
    {Ease::InCubic, "InCubic"},
    {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"},
    {Ease::InQuart, "InQuart"},
    {Ease::OutQuart, "OutQuart"},
    {Ease::InOutQuart, "InOutQuart"},
    {Ease::InQuint, "InQuint"},
    {Ease::OutQuint, "OutQuint"},
    {Ease::InOutQuint, "InOutQuint"},
    {Ease::InExpo, "InExpo"},
    {Ease::OutExpo, "OutExpo"},
    {Ease::InOutExpo, "InOutExpo"},
    {Ease::InCirc, "InCirc"},
    {Ease::OutCirc, "OutCirc"},
    {Ease::InOutCirc, "InOutCirc"},
    {Ease::InElastic, "InElastic"},
    {Ease::OutElastic, "OutElastic"},
    {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBack, "InBack"},
    {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},
    {Ease::InBounce, "InBounce"},
    {Ease::OutBounce, "OutBounce"},
    {Ease::InOutBounce, "InOutBounce"},
};

} // namespace

class EaseTest : public QObject {
    Q_OBJECT

private slots:
    void matchesThePennerEquations_data();
    void matchesThePennerEquations();
    void knownValues_data();
    void knownValues();
    void progressOutsideTheRangeIsClamped();
};

void EaseTest::matchesThePennerEquations_data() {
    QTest::addColumn<Ease>("ease");
    QTest::addColumn<float>("t");
    QTest::addColumn<double>("expected");
    for (const Named& named : AllEases)
        for (float t : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f})
            QTest::addRow("%s at %.2f", named.name, double(t))
                << named.ease << t << penner(named.ease, double(t));
}

void EaseTest::matchesThePennerEquations() {
    QFETCH(Ease, ease);
    QFETCH(float, t);
    QFETCH(double, expected);
    const float value = easeValue(ease, t);
    QVERIFY2(
        std::abs(double(value) - expected) < 1e-5,
        qPrintable(QString("got %1, expected %2").arg(double(value), 0, 'g', 9).arg(expected, 0, 'g', 9)));
}

// Values worked out by hand, so the table above is not only checked against itself.
void EaseTest::knownValues_data() {
    QTest::addColumn<Ease>("ease");
    QTest::addColumn<float>("t");
    QTest::addColumn<double>("expected");
    QTest::newRow("OutQuad half") << Ease::OutQuad << 0.5f << 0.75;
    QTest::newRow("InOutCubic quarter") << Ease::InOutCubic << 0.25f << 0.0625;
    QTest::newRow("OutBounce half") << Ease::OutBounce << 0.5f << 0.765625;
    QTest::newRow("InBack half dips below") << Ease::InBack << 0.5f << -0.0876975;
    QTest::newRow("OutBack half overshoots") << Ease::OutBack << 0.5f << 1.0876975;
    QTest::newRow("InExpo half") << Ease::InExpo << 0.5f << 0.03125;
    QTest::newRow("InOutSine quarter") << Ease::InOutSine << 0.25f << (1 - std::sqrt(0.5)) / 2;
    QTest::newRow("OutElastic quarter") << Ease::OutElastic << 0.25f << 1 - 0.5 * std::pow(2, -2.5);
    QTest::newRow("ends are exact: OutElastic") << Ease::OutElastic << 1.0f << 1.0;
    QTest::newRow("ends are exact: InSine") << Ease::InSine << 1.0f << 1.0;
}

void EaseTest::knownValues() {
    QFETCH(Ease, ease);
    QFETCH(float, t);
    QFETCH(double, expected);
    QVERIFY2(std::abs(double(easeValue(ease, t)) - expected) < 1e-6,
             qPrintable(QString::number(double(easeValue(ease, t)), 'g', 9)));
}

void EaseTest::progressOutsideTheRangeIsClamped() {
    for (const Named& named : AllEases) {
        QCOMPARE(easeValue(named.ease, -0.5f), 0.0f);
        QCOMPARE(easeValue(named.ease, 0.0f), 0.0f);
        QCOMPARE(easeValue(named.ease, 1.0f), 1.0f);
        QCOMPARE(easeValue(named.ease, 2.0f), 1.0f);
    }
}

QTEST_GUILESS_MAIN(EaseTest)
#include "tst_Ease.moc"
