#pragma once

#include "roundtables/RoundGame.h"

namespace roundtables {

// The head and tail table's parameters: namespace "/head_tail", options head "0" and tail "1".
const RoundGame& headTailGame();

} // namespace roundtables
