#pragma once

#include "roundtables/RoundGame.h"

namespace roundtables {

// The 7 up down table's parameters: namespace "/seven_up_down", options down "0", up "1" and seven "2".
const RoundGame& sevenUpDownGame();

} // namespace roundtables
