#pragma once

#include "roundtables/RoundGame.h"

namespace crash {

// The 30-second colour prediction's parameters: namespace "/color_prediction", the ten digits "0" to "9",
// the colours green "10", violet "11" and red "12", and big "15" and small "16". The digits come first,
// so a digit's option index is the digit.
const roundtables::RoundGame& colour30Game();

} // namespace crash
