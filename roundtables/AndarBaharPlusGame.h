#pragma once

#include "roundtables/RoundGame.h"

namespace roundtables {

// The andar bahar plus table's parameters: namespace "/ander_bahar_plus" and its 24 options, andar "0" and
// bahar "1" beside the ranks, colours, suits and ranges of the deciding card.
const RoundGame& andarBaharPlusGame();

} // namespace roundtables
