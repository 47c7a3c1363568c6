#pragma once

#include "core/BasicTweenValue.h"

namespace Torvik {

// A counter of 32-bit values shown through a kit tween.
using TweenIntValue = BasicTweenValue<int>;

} // namespace Torvik
