#pragma once

namespace engine {

// The easing curves of the tween library: each maps the linear progress t in [0, 1] to the eased
// progress, 0 at t = 0 and 1 at t = 1 (Back and Elastic overshoot in between). The formulas are Robert
// Penner's: Back with overshoot 1.70158 (2.5949095 for InOutBack), Elastic with amplitude 1 and period 0.3
// (0.45 for InOutElastic), InBounce and InOutBounce built on OutBounce.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The eased progress for t; t is clamped to [0, 1].
float easeValue(Ease ease, float t);

} // namespace engine
