#include "slots/FreeSpinCarve.h"

#include "engine/platform/RandomSource.h"
#include "slots/Shuffle.h"

#include <algorithm>
#include <numeric>

namespace slots {

std::vector<float> carveFreeSpinMoney(float money, const std::vector<float>& moneyToGiveCombination,
                                      engine::RandomSource& random) {
    const int count = random.range(2, 9);
    std::vector<float> amounts;
    float rest = money;
    for (int i = 0; i < count; ++i) {
        std::vector<float> candidates;
        for (float win : moneyToGiveCombination)
            if (win <= rest)
                candidates.push_back(win);
        float amount = 0;
        if (!candidates.empty()) {
            shuffle(candidates, random);
            const auto kept = candidates.begin() + std::min<std::ptrdiff_t>(std::ssize(candidates), 3);
            amount = *std::max_element(candidates.begin(), kept);
            rest -= amount;
        }
        amounts.push_back(amount);
    }
    const float carved = std::accumulate(amounts.begin(), amounts.end(), 0.0f);
    amounts.back() += std::max(0.0f, money - carved);
    return amounts;
}

} // namespace slots
