#pragma once

#include "slotkit/BasicTweenValue.h"

namespace slotkit {

// A counter of 32-bit values shown through a kit tween.
using TweenIntValue = BasicTweenValue<int>;

} // namespace slotkit
