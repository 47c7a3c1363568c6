#pragma once

#include "engine/format/Money.h"

#include <vector>

namespace engine {
class RandomSource;
}

namespace slots {

// Splits the free-spin money into 2 to 8 free spins. Each spin takes the largest of up to three line wins
// of moneyToGiveCombination drawn from those still within the rest (0 when none fits); the last spin also
// carries what is left, so the amounts add up to exactly the money the server gave.
std::vector<engine::Money> carveFreeSpinMoney(engine::Money money,
                                              const std::vector<engine::Money>& moneyToGiveCombination,
                                              engine::RandomSource& random);

} // namespace slots
