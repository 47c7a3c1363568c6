#pragma once

#include "engine/format/Money.h"
#include "slots/BetPerLine.h"
#include "slots/Rtp.h"

namespace slots {

// What one board search is asked for.
struct BoardRequest {
    // The spin's win over its total bet: the crossing draw's odds and the cache key.
    Rtp rtp;
    // The amount the board should pay.
    engine::Money moneyToGiveRound;
    // The spin triggers free spins: the board shows scatters.
    bool isFreeSpin{false};
    BetPerLine currentBetPerLine;
};

} // namespace slots
