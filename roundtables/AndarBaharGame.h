#pragma once

#include "roundtables/RoundGame.h"

namespace roundtables {

// The andar bahar table's parameters: namespace "/ander_bahar", options andar "0" and bahar "1".
const RoundGame& andarBaharGame();

} // namespace roundtables
