#pragma once

#include "engine/format/Money.h"

#include <vector>

namespace engine {
class RandomSource;
}

namespace slots {

// How the server's win of one spin is shown: on the main board alone, or partly on it and the rest as free
// spins. The parts always add up to the win.
struct SpinSplit {
    bool isFreeSpin{false};
    engine::Money basePayout;
    // What the free spins pay between them: the win less basePayout.
    engine::Money freeSpinMoney;

    // The most one board is asked to show: currentBet x highestPayout x linesCount (no cut when that
    // product is past any amount).
    static engine::Money capWin(engine::Money moneyToGive, int currentBet, int highestPayout, int linesCount);
    // Free spins come with odds (freeSpinChanceTrigger + 1) in 30; their base payout is one line win of
    // moneyToGiveCombination not above the win, drawn uniformly (0 when there is none).
    static SpinSplit decide(engine::Money moneyToGive,
                            const std::vector<engine::Money>& moneyToGiveCombination,
                            int freeSpinChanceTrigger, engine::RandomSource& random);
};

} // namespace slots
