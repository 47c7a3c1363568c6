#pragma once

#include <vector>

namespace engine {
class RandomSource;
}

namespace slots {

// How the server's win of one spin is shown: on the main board alone, or partly on it and the rest as free
// spins.
struct SpinSplit {
    bool isFreeSpin{false};
    float basePayout{0};
    // What the free spins pay between them: the win less basePayout.
    float freeSpinMoney{0};

    // The win cut to currentBet x highestPayout x linesCount.
    static float capWin(float moneyToGive, int currentBet, int highestPayout, int linesCount);
    // Free spins come with odds (freeSpinChanceTrigger + 1) in 30; their base payout is one line win of
    // moneyToGiveCombination not above the win, drawn uniformly (0 when there is none).
    static SpinSplit decide(float moneyToGive, const std::vector<float>& moneyToGiveCombination,
                            int freeSpinChanceTrigger, engine::RandomSource& random);
};

} // namespace slots
