#include "slots/FreeSpinCarve.h"

#include "engine/platform/RandomSource.h"
#include "slots/Shuffle.h"

#include <algorithm>

namespace slots {

std::vector<engine::Money> carveFreeSpinMoney(engine::Money money,
                                              const std::vector<engine::Money>& moneyToGiveCombination,
                                              engine::RandomSource& random) {
    const int count = random.range(2, 9);
    std::vector<engine::Money> amounts;
    engine::Money rest = money;
    for (int i = 0; i < count; ++i) {
        std::vector<engine::Money> candidates;
        for (engine::Money win : moneyToGiveCombination)
            if (win <= rest)
                candidates.push_back(win);
        engine::Money amount;
        if (!candidates.empty()) {
            shuffle(candidates, random);
            const auto kept = candidates.begin() + std::min<std::ptrdiff_t>(std::ssize(candidates), 3);
            amount = *std::max_element(candidates.begin(), kept);
            rest -= amount;
        }
        amounts.push_back(amount);
    }
    if (rest.isPositive())
        amounts.back() += rest;
    return amounts;
}

} // namespace slots
