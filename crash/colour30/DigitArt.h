#pragma once

#include "engine/render/Sprite.h"

namespace crash {

// A ball for a result digit in its colours (split in half for the two-colour digits) with the digit on it.
engine::Sprite digitBall(int digit);

} // namespace crash
