/*
 * Turns linear tween progress into eased progress. easeValue() is the way in: it answers the two
 * ends itself and passes only values strictly between them to evaluate(), which picks the formula,
 * working in double. The in-out curves run an in shape at double speed over the first half and an
 * out shape over the second, each scaled to half height.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double BackOvershoot = 1.70158;
constexpr double ElasticPeriod = 0.3;

double outBounce(double t) {
    if (t < 1 / 2.75)
        return 7.5625 * t * t;
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return 7.5625 * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return 7.5625 * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}

double inElastic(double t, double period) {
    // A quarter period of phase shift puts the sine at -1 when t = 1, so the negated product ends
    // at 1.
    const double s = period / 4;
    return -(std::pow(2.0, 10 * (t - 1)) * std::sin((t - 1 - s) * 2 * Pi / period));
}

double outElastic(double t, double period) {
    // The same shift makes the sine -1 at t = 0, which the added 1 cancels to 0.
    const double s = period / 4;
    return std::pow(2.0, -10 * t) * std::sin((t - s) * 2 * Pi / period) + 1;
}

// Power curves: in = t^n, out = 1 - (1 - t)^n, in-out = each half scaled into [0, 0.5] and [0.5, 1].
double inPower(double t, int n) {
    return std::pow(t, n);
}

double outPower(double t, int n) {
    return 1 - std::pow(1 - t, n);
}

double inOutPower(double t, int n) {
    // With n = 3, t = 0.25 gives 0.5^3 / 2 = 0.0625 and t = 0.75 gives 1 - 0.0625 = 0.9375.
    return t < 0.5 ? std::pow(2 * t, n) / 2 : 1 - std::pow(2 - 2 * t, n) / 2;
}

double evaluate(Ease ease, double t) {
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1 - std::cos(t * Pi / 2);
    case Ease::OutSine:
        return std::sin(t * Pi / 2);
    case Ease::InOutSine:
        return -(std::cos(Pi * t) - 1) / 2;
    case Ease::InQuad:
        return inPower(t, 2);
    case Ease::OutQuad:
        return outPower(t, 2);
    case Ease::InOutQuad:
        return inOutPower(t, 2);
    case Ease::InCubic:
        return inPower(t, 3);
    case Ease::OutCubic:
        return outPower(t, 3);
    case Ease::InOutCubic:
        return inOutPower(t, 3);
    case Ease::InQuart:
        return inPower(t, 4);
    case Ease::OutQuart:
        return outPower(t, 4);
    case Ease::InOutQuart:
        return inOutPower(t, 4);
    case Ease::InQuint:
        return inPower(t, 5);
    case Ease::OutQuint:
        return outPower(t, 5);
    case Ease::InOutQuint:
        return inOutPower(t, 5);
    case Ease::InExpo:
        // Tends to 2^-10, not 0, as t nears 0; the exact start comes from easeValue().
        return std::pow(2.0, 10 * (t - 1));
    case Ease::OutExpo:
        return 1 - std::pow(2.0, -10 * t);
    case Ease::InOutExpo:
        return t < 0.5 ? std::pow(2.0, 20 * t - 10) / 2 : (2 - std::pow(2.0, -20 * t + 10)) / 2;
    case Ease::InCirc:
        return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
        return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
        return t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                       : (std::sqrt(1 - (2 - 2 * t) * (2 - 2 * t)) + 1) / 2;
    case Ease::InElastic:
        return inElastic(t, ElasticPeriod);
    case Ease::OutElastic:
        return outElastic(t, ElasticPeriod);
    case Ease::InOutElastic:
        return t < 0.5 ? inElastic(2 * t, ElasticPeriod * 1.5) / 2
                       : (outElastic(2 * t - 1, ElasticPeriod * 1.5) + 1) / 2;
    case Ease::InBack:
        // Negative while t is below about 0.63, which is the pull back before the move: t = 0.5
        // gives about -0.088.
        return t * t * ((BackOvershoot + 1) * t - BackOvershoot);
    case Ease::OutBack: {
        const double u = t - 1;
        return u * u * ((BackOvershoot + 1) * u + BackOvershoot) + 1;
    }
    case Ease::InOutBack: {
        const double s = BackOvershoot * 1.525;
        const double u = 2 * t;
        if (u < 1)
            return u * u * ((s + 1) * u - s) / 2;
        // Runs from -1 to 0 over the second half, so the curve passes 1 and settles back on it.
        const double v = u - 2;
        return (v * v * ((s + 1) * v + s) + 2) / 2;
    }
    case Ease::InBounce:
        // The in form is the out form turned round in both time and value.
        return 1 - outBounce(1 - t);
    case Ease::OutBounce:
        return outBounce(t);
    case Ease::InOutBounce:
        return t < 0.5 ? (1 - outBounce(1 - 2 * t)) / 2 : (outBounce(2 * t - 1) + 1) / 2;
    }
    // Reached only by a value that is no listed curve, which is then treated as linear.
    return t;
}

} // namespace

float easeValue(Ease ease, float t) {
    // The ends are exact for every curve, so a tween lands on its end value.
    if (t <= 0.0f)
        return 0.0f;
    if (t >= 1.0f)
        return 1.0f;
    return float(evaluate(ease, double(t)));
}

} // namespace engine
