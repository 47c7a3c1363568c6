#pragma once

#include "core/BasicTweenValue.h"

namespace Torvik {

// A counter of 64-bit values shown through a kit tween.
using TweenLongValue = BasicTweenValue<long long>;

} // namespace Torvik
