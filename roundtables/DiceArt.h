#pragma once

#include "engine/render/Sprite.h"

namespace roundtables {

// Two dice side by side whose pips add up to total (2 to 12).
engine::Sprite dicePair(int total);

} // namespace roundtables
