#pragma once

#include "roundtables/RoundGame.h"

namespace roundtables {

// The jackpot teen patti table's parameters: namespace "/jackpot", options by hand category, high card "1",
// pair "2", color "3", sequence "4", pure sequence "5" and set "6".
const RoundGame& jackpotTeenPattiGame();

} // namespace roundtables
