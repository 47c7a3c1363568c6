#pragma once

#include "roundtables/RoundGame.h"

namespace roundtables {

// The red and black table's parameters: namespace "/red_black", options red "1", black "2" and the
// hand categories pair "3", color "4", sequence "5", pure sequence "6" and set "7".
const RoundGame& redBlackGame();

} // namespace roundtables
