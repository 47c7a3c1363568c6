#pragma once

#include "slotkit/EaseAnim.h"

namespace slotkit {

// An ease takes the elapsed time t, the total change c and the duration d, and returns the offset from the
// start value (c at t = d for every ease but the elastic ones, whose guards give 0 there; the tween itself
// uses the end value once its time is up). Every ease except the linear one returns 1 when d is 0. All but
// the elastic eases are the engine's curves (engine/Ease.h), which hold t / d to [0, 1].
using EaseFunc = float (*)(float t, float c, float d);

EaseFunc easeFunction(EaseAnim ease);

} // namespace slotkit
