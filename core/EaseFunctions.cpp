#include "core/EaseFunctions.h"

#include <cmath>
#include <iterator>
#include <numbers>

namespace Torvik {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float PiD2 = Pi / 2.0f;
constexpr float BackOvershoot = 1.70158f;

float linear(float t, float c, float d) {
    // The end value for a zero duration instead of a division by zero.
    return d == 0.0f ? c : c * t / d;
}

float inSine(float t, float c, float d) {
    return d == 0.0f ? 1.0f : -c * std::cos(t / d * PiD2) + c;
}
float outSine(float t, float c, float d) {
    return d == 0.0f ? 1.0f : c * std::sin(t / d * PiD2);
}
float inOutSine(float t, float c, float d) {
    return d == 0.0f ? 1.0f : -c / 2.0f * (std::cos(Pi * t / d) - 1.0f);
}

float inQuad(float t, float c, float d) {
    if (d == 0.0f)
        return 1.0f;
    t /= d;
    return c * t * t;
}
float outQuad(float t, float c, float d) {
    if (d == 0.0f)
        return 1.0f;
    t /= d;
    return -c * t * (t - 2.0f);
}
float inOutQuad(float t, float c, float d) {
    if (d == 0.0f)
        return 1.0f;
    t /= d / 2.0f;
    if (t < 1.0f)
        return c / 2.0f * t * t;
    t -= 1.0f;
    return -c / 2.0f * (t * (t - 2.0f) - 1.0f);
}

float inCubic(float t, float c, float d) {
    if (d == 0.0f)
        return 1.0f;
    t /= d;
    return c * t * t * t;
}
float outCubic(float t, float c, float d) {
    if (d == 0.0f)
        return 1.0f;
    t = t / d - 1.0f;
    return c * (t * t * t + 1.0f);
}
float inOutCubic(float t, float c, float d) {
    if (d == 0.0f)
        return 1.0f;
    t /= d / 2.0f;
    if (t < 1.0f)
        return c / 2.0f * t * t * t;
    t -= 2.0f;
    return c / 2.0f * (t * t * t + 2.0f);
}

float inQuart(float t, float c, float d) {
    if (d == 0.0f)
        return 1.0f;
    t /= d;
    return c * t * t * t * t;
}
float outQuart(float t, float c, float d) {
    if (d == 0.0f)
        return 1.0f;
    t = t / d - 1.0f;
    return -c * (t * t * t * t - 1.0f);
}
float inOutQuart(float t, float c, float d) {
    if (d == 0.0f)
        return 1.0f;
    t /= d / 2.0f;
    if (t < 1.0f)
        return c / 2.0f * t * t * t * t;
    t -= 2.0f;
    return -c / 2.0f * (t * t * t * t - 2.0f);
}

float inQuint(float t, float c, float d) {
    if (d == 0.0f)
        return 1.0f;
    t /= d;
    return c * t * t * t * t * t;
}
float outQuint(float t, float c, float d) {
    if (d == 0.0f)
        return 1.0f;
    t = t / d - 1.0f;
    return c * (t * t * t * t * t + 1.0f);
}
float inOutQuint(float t, float c, float d) {
    if (d == 0.0f)
        return 1.0f;
    t /= d / 2.0f;
    if (t < 1.0f)
        return c / 2.0f * t * t * t * t * t;
    t -= 2.0f;
    return c / 2.0f * (t * t * t * t * t + 2.0f);
}

float inExpo(float t, float c, float d) {
    if (d == 0.0f)
        return 1.0f;
    return t == 0.0f ? 0.0f : c * std::pow(2.0f, 10.0f * (t / d - 1.0f));
}
float outExpo(float t, float c, float d) {
    if (d == 0.0f)
        return 1.0f;
    return t == d ? c : c * (-std::pow(2.0f, -10.0f * t / d) + 1.0f);
}
float inOutExpo(float t, float c, float d) {
    if (d == 0.0f)
        return 1.0f;
    if (t == 0.0f)
        return 0.0f;
    if (t == d)
        return c;
    t /= d / 2.0f;
    if (t < 1.0f)
        return c / 2.0f * std::pow(2.0f, 10.0f * (t - 1.0f));
    t -= 1.0f;
    return c / 2.0f * (-std::pow(2.0f, -10.0f * t) + 2.0f);
}

float inCirc(float t, float c, float d) {
    if (d == 0.0f)
        return 1.0f;
    t /= d;
    return -c * (std::sqrt(1.0f - t * t) - 1.0f);
}
float outCirc(float t, float c, float d) {
    if (d == 0.0f)
        return 1.0f;
    t = t / d - 1.0f;
    return c * std::sqrt(1.0f - t * t);
}
float inOutCirc(float t, float c, float d) {
    if (d == 0.0f)
        return 1.0f;
    t /= d / 2.0f;
    if (t < 1.0f)
        return -c / 2.0f * (std::sqrt(1.0f - t * t) - 1.0f);
    t -= 2.0f;
    return c / 2.0f * (std::sqrt(1.0f - t * t) + 1.0f);
}

float inBack(float t, float c, float d) {
    if (d == 0.0f)
        return 1.0f;
    t /= d;
    return c * t * t * ((BackOvershoot + 1.0f) * t - BackOvershoot);
}
float outBack(float t, float c, float d) {
    if (d == 0.0f)
        return 1.0f;
    t = t / d - 1.0f;
    return c * (t * t * ((BackOvershoot + 1.0f) * t + BackOvershoot) + 1.0f);
}
float inOutBack(float t, float c, float d) {
    if (d == 0.0f)
        return 1.0f;
    const float s = BackOvershoot * 1.525f;
    t /= d / 2.0f;
    if (t < 1.0f)
        return c / 2.0f * (t * t * ((s + 1.0f) * t - s));
    t -= 2.0f;
    return c / 2.0f * (t * t * ((s + 1.0f) * t + s) + 2.0f);
}

float inElastic(float t, float c, float d) {
    if (d == 0.0f)
        return 1.0f;
    const float p = t / d;
    if (p == 0.0f)
        return 0.0f;
    return c * (1.0f + std::sin(25.0f * p) * (0.04f - 0.04f / p));
}
float outElastic(float t, float c, float d) {
    if (d == 0.0f)
        return 1.0f;
    const float p = t / d;
    const float q = p - 1.0f;
    if (q == 0.0f)
        return 0.0f;
    return c * (0.04f * p / q) * std::sin(25.0f * q);
}
float inOutElastic(float t, float c, float d) {
    if (d == 0.0f)
        return 1.0f;
    const float q = t / d - 0.5f;
    if (q == 0.0f)
        return 0.0f;
    if (q < 0.0f)
        return c * std::sin(50.0f * q) * (0.02f + 0.01f / q);
    return c * (1.0f + std::sin(50.0f * q) * (0.02f - 0.01f / q));
}

float outBounce(float t, float c, float d) {
    if (d == 0.0f)
        return 1.0f;
    t /= d;
    if (t < 1.0f / 2.75f)
        return c * (7.5625f * t * t);
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return c * (7.5625f * t * t + 0.75f);
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return c * (7.5625f * t * t + 0.9375f);
    }
    t -= 2.625f / 2.75f;
    return c * (7.5625f * t * t + 0.984375f);
}
float inBounce(float t, float c, float d) {
    if (d == 0.0f)
        return 1.0f;
    return c - outBounce(d - t, c, d);
}
float inOutBounce(float t, float c, float d) {
    if (d == 0.0f)
        return 1.0f;
    if (t < d / 2.0f)
        return inBounce(t * 2.0f, c, d) * 0.5f;
    return outBounce(t * 2.0f - d, c, d) * 0.5f + c * 0.5f;
}

// Indexed by the EaseAnim number.
constexpr EaseFunc Functions[] = {
    linear,    inSine,     outSine,    inOutSine,    inQuad,     outQuad,   inOutQuad,   inCubic,
    outCubic,  inOutCubic, inQuart,    outQuart,     inOutQuart, inQuint,   outQuint,    inOutQuint,
    inExpo,    outExpo,    inOutExpo,  inCirc,       outCirc,    inOutCirc, inBack,      outBack,
    inOutBack, inElastic,  outElastic, inOutElastic, inBounce,   outBounce, inOutBounce,
};
static_assert(std::size(Functions) == int(EaseAnim::EaseInOutBounce) + 1);

} // namespace

EaseFunc easeFunction(EaseAnim ease) {
    const int index = int(ease);
    return index >= 0 && index < int(std::size(Functions)) ? Functions[index] : linear;
}

} // namespace Torvik
