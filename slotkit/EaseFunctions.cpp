#include "slotkit/EaseFunctions.h"

#include "engine/tween/Ease.h"

#include <cmath>
#include <iterator>

namespace slotkit {
namespace {

// The curves the kit shares with the engine's tween library, scaled to the change c over the duration d.
template <engine::Ease curve> float engineCurve(float t, float c, float d) {
    return d == 0.0f ? 1.0f : c * engine::easeValue(curve, t / d);
}

float linear(float t, float c, float d) {
    // The end value for a zero duration instead of a division by zero.
    return d == 0.0f ? c : c * engine::easeValue(engine::Ease::Linear, t / d);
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
    engineCurve<engine::Ease::InSine>,
    engineCurve<engine::Ease::OutSine>,
    engineCurve<engine::Ease::InOutSine>,
    engineCurve<engine::Ease::InQuad>,
    engineCurve<engine::Ease::OutQuad>,
    engineCurve<engine::Ease::InOutQuad>,
    engineCurve<engine::Ease::InCubic>,
    engineCurve<engine::Ease::OutCubic>,
    engineCurve<engine::Ease::InOutCubic>,
    engineCurve<engine::Ease::InQuart>,
    engineCurve<engine::Ease::OutQuart>,
    engineCurve<engine::Ease::InOutQuart>,
    engineCurve<engine::Ease::InQuint>,
    engineCurve<engine::Ease::OutQuint>,
    engineCurve<engine::Ease::InOutQuint>,
    engineCurve<engine::Ease::InExpo>,
    engineCurve<engine::Ease::OutExpo>,
    engineCurve<engine::Ease::InOutExpo>,
    engineCurve<engine::Ease::InCirc>,
    engineCurve<engine::Ease::OutCirc>,
    engineCurve<engine::Ease::InOutCirc>,
    engineCurve<engine::Ease::InBack>,
    engineCurve<engine::Ease::OutBack>,
    engineCurve<engine::Ease::InOutBack>,
    inElastic,
    outElastic,
    inOutElastic,
    engineCurve<engine::Ease::InBounce>,
    engineCurve<engine::Ease::OutBounce>,
    engineCurve<engine::Ease::InOutBounce>,
};
static_assert(std::size(Functions) == int(EaseAnim::EaseInOutBounce) + 1);

} // namespace

EaseFunc easeFunction(EaseAnim ease) {
    const int index = int(ease);
    return index >= 0 && index < int(std::size(Functions)) ? Functions[index] : linear;
}

} // namespace slotkit
