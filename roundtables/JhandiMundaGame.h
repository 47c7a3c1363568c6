#pragma once

#include "roundtables/RoundGame.h"

namespace roundtables {

// The jhandi munda table's parameters: namespace "/jhandi_munda", the six faces "1" to "6".
const RoundGame& jhandiMundaGame();

} // namespace roundtables
