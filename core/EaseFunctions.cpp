#include "core/EaseFunctions.h"

#include "engine/Ease.h"

#include <cmath>
#include <iterator>

namespace Torvik {
namespace {

// The curves the kit shares with the engine's tween library, scaled to the change c over the duration d.
template <Ease curve> float engineCurve(float t, float c, float d) {
    return d == 0.0f ? 1.0f : c * easeValue(curve, t / d);
}

float linear(float t, float c, float d) {
    // The end value for a zero duration instead of a division by zero.
    return d == 0.0f ? c : c * easeValue(Ease::Linear, t / d);
}

// The kit's own elastic eases: damped sines rather than the engine's exponential springs.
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

// Indexed by the EaseAnim number.
constexpr EaseFunc Functions[] = {
    linear,
    engineCurve<Ease::InSine>,
    engineCurve<Ease::OutSine>,
    engineCurve<Ease::InOutSine>,
    engineCurve<Ease::InQuad>,
    engineCurve<Ease::OutQuad>,
    engineCurve<Ease::InOutQuad>,
    engineCurve<Ease::InCubic>,
    engineCurve<Ease::OutCubic>,
    engineCurve<Ease::InOutCubic>,
    engineCurve<Ease::InQuart>,
    engineCurve<Ease::OutQuart>,
    engineCurve<Ease::InOutQuart>,
    engineCurve<Ease::InQuint>,
    engineCurve<Ease::OutQuint>,
    engineCurve<Ease::InOutQuint>,
    engineCurve<Ease::InExpo>,
    engineCurve<Ease::OutExpo>,
    engineCurve<Ease::InOutExpo>,
    engineCurve<Ease::InCirc>,
    engineCurve<Ease::OutCirc>,
    engineCurve<Ease::InOutCirc>,
    engineCurve<Ease::InBack>,
    engineCurve<Ease::OutBack>,
    engineCurve<Ease::InOutBack>,
    inElastic,
    outElastic,
    inOutElastic,
    engineCurve<Ease::InBounce>,
    engineCurve<Ease::OutBounce>,
    engineCurve<Ease::InOutBounce>,
};
static_assert(std::size(Functions) == int(EaseAnim::EaseInOutBounce) + 1);

} // namespace

EaseFunc easeFunction(EaseAnim ease) {
    const int index = int(ease);
    return index >= 0 && index < int(std::size(Functions)) ? Functions[index] : linear;
}

} // namespace Torvik
