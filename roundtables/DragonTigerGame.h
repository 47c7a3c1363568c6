#pragma once

#include "roundtables/RoundGame.h"

namespace roundtables {

// The dragon tiger table's parameters: namespace "/dragon_tiger", options dragon "0", tiger "1" and tie "2".
const RoundGame& dragonTigerGame();

} // namespace roundtables
