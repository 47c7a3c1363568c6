#pragma once

#include "roundtables/RoundGame.h"

namespace roundtables {

// The baccarat table's parameters: namespace "/baccarat", options player "0", banker "1", tie "2",
// player pair "3" and banker pair "4".
const RoundGame& baccaratGame();

} // namespace roundtables
