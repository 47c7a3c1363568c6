#pragma once

#include "slots/SlotBoard.h"

#include <optional>
#include <vector>
namespace engine {
class RandomSource;
}

namespace slots {

class PayLineEvaluator;

// Completes a composed board without changing what it pays.
class LosingSymbolFiller {
public:
    // Fills every empty cell, row by row and column by column, with losingImages in turn: the index starts
    // at 0, and when it passes the end it jumps to a random position. Where that symbol would complete a
    // run on a line, the next symbols of the list are tried in turn. Then up to `scatters` of the filled
    // cells, in random order, show the scatter, skipping a cell where it would complete a run. runs holds
    // each line's winning run length (0 for none), which no cell may change. Returns the number of
    // scatters shown, or nullopt when a cell has no such symbol; the board is then only partly filled.
    static std::optional<int> fill(SlotBoard& board, const PayLineEvaluator& evaluator,
                                   const std::vector<int>& losingImages, const std::vector<int>& runs,
                                   int scatters, engine::RandomSource& random);
};

} // namespace slots
