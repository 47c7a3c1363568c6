#pragma once

#include "slots/Rtp.h"
#include "slots/SlotBoard.h"

#include <map>
#include <vector>

namespace slots {

// Boards that were found, by the rtp of their spin (win / total bet); it lives as long as the scene.
using RtpBoardCache = std::map<Rtp, std::vector<SlotBoard>>;

} // namespace slots
