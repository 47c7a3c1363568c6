#pragma once

#include "slotkit/BasicTweenValue.h"

namespace slotkit {

// A counter of 64-bit values shown through a kit tween.
using TweenLongValue = BasicTweenValue<long long>;

} // namespace slotkit
