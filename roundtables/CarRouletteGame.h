#pragma once

#include "roundtables/RoundGame.h"

namespace roundtables {

// The car roulette table's parameters: namespace "/car_roulette", the eight brands "1" to "8".
const RoundGame& carRouletteGame();

} // namespace roundtables
