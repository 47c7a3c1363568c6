#pragma once

#include "slots/SlotBoard.h"
namespace engine {
class RandomSource;
}

namespace slots {

class PayLineEvaluator;

// The board of a spin that wins nothing. Column 0 counts up from a random symbol by 1 and column 1 goes
// on by 2, so no line starts with two equal symbols for a table of enough symbols; the other columns are
// random, each cell redrawn to the next symbol where it would still complete a run. When the spin
// triggers free spins, 3 or 4 cells from column 2 on show the scatter.
class NoWinBoard {
public:
    static SlotBoard build(const PayLineEvaluator& evaluator, bool isFreeSpin, engine::RandomSource& random);
};

} // namespace slots
