#include "slots/SpinSplit.h"

#include "engine/platform/RandomSource.h"

namespace slots {

float SpinSplit::capWin(float moneyToGive, int currentBet, int highestPayout, int linesCount) {
    const float cap = float(currentBet) * float(highestPayout) * float(linesCount);
    return moneyToGive > cap ? cap : moneyToGive;
}

SpinSplit SpinSplit::decide(float moneyToGive, const std::vector<float>& moneyToGiveCombination,
                            int freeSpinChanceTrigger, engine::RandomSource& random) {
    SpinSplit split;
    if (random.range(0, 30) > freeSpinChanceTrigger) {
        split.basePayout = moneyToGive;
        return split;
    }
    split.isFreeSpin = true;
    std::vector<float> fitting;
    for (float win : moneyToGiveCombination)
        if (win <= moneyToGive)
            fitting.push_back(win);
    if (!fitting.empty())
        split.basePayout = fitting[random.range(0, int(fitting.size()))];
    split.freeSpinMoney = moneyToGive - split.basePayout;
    return split;
}

} // namespace slots
