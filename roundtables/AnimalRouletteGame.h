#pragma once

#include "roundtables/RoundGame.h"

namespace roundtables {

// The animal roulette table's parameters: namespace "/animal_roulette", the eight animals "1" to "8".
const RoundGame& animalRouletteGame();

} // namespace roundtables
