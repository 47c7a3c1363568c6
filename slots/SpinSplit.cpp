/*
 * Limits a win to what one board may show, and divides a win between the board and free spins.
 */
#include "slots/SpinSplit.h"

#include "engine/platform/RandomSource.h"

#include <optional>

namespace slots {

engine::Money SpinSplit::capWin(engine::Money moneyToGive, int currentBet, int highestPayout,
                                int linesCount) {
    // A bet of 10, a highest payout of 100 and 20 lines cap the win at 20000; the factor is
    // widened first so it cannot overflow int.
    const std::optional<engine::Money> cap =
        engine::Money::fromWhole(currentBet).scaled(qint64(highestPayout) * linesCount, 1);
    return cap && moneyToGive > *cap ? *cap : moneyToGive;
}

SpinSplit SpinSplit::decide(engine::Money moneyToGive,
                            const std::vector<engine::Money>& moneyToGiveCombination,
                            int freeSpinChanceTrigger, engine::RandomSource& random) {
    SpinSplit split;
    // A trigger of 5 lets the draws 0 to 5 through, 6 of 30.
    if (random.range(0, 30) > freeSpinChanceTrigger) {
        split.basePayout = moneyToGive;
        return split;
    }
    split.isFreeSpin = true;
    std::vector<engine::Money> fitting;
    for (engine::Money win : moneyToGiveCombination)
        if (win <= moneyToGive)
            fitting.push_back(win);
    // With nothing fitting, the base stays 0 and the whole win goes to the free spins.
    if (!fitting.empty())
        split.basePayout = fitting[random.range(0, int(fitting.size()))];
    split.freeSpinMoney = moneyToGive - split.basePayout;
    return split;
}

} // namespace slots
