/*
 * Fills the gaps of a board with symbols that add no win, then turns some of them into scatters.
 * Each symbol is first set on the board and then tested by the evaluator, which is given the board
 * itself; one that fails is overwritten or taken back.
 */
#include "slots/LosingSymbolFiller.h"

#include "slots/PayLineEvaluator.h"
#include "slots/Shuffle.h"

#include <utility>

namespace slots {

std::optional<int> LosingSymbolFiller::fill(SlotBoard& board, const PayLineEvaluator& evaluator,
                                            const std::vector<int>& losingImages,
                                            const std::vector<int>& runs, int scatters,
                                            engine::RandomSource& random) {
    const SymbolValues& values = evaluator.values();
    const int size = static_cast<int>(losingImages.size());
    std::vector<std::pair<int, int>> filled;
    int index = 0;
    for (int row = 0; row < board.rows(); ++row) {
        for (int column = 0; column < board.columns(); ++column) {
            if (board.at(row, column) != values.placeHolder)
                continue;
            int used = -1;
            // At most one round of the list: with 5 symbols and index 4 the candidates are 4, 0,
            // 1, 2, 3. An empty list tries none, so the first empty cell ends in nullopt.
            for (int step = 0; step < size && used < 0; ++step) {
                const int candidate = (index + step) % size;
                board.set(row, column, losingImages[candidate]);
                if (evaluator.cellKeepsRuns(board, row, column, runs))
                    used = candidate;
            }
            if (used < 0)
                return std::nullopt;
            filled.emplace_back(row, column);
            index = used + 1;
            if (index == size)
                index = random.range(0, size);
        }
    }

    if (scatters == 0)
        return 0;
    shuffle(filled, random);
    int placed = 0;
    for (auto [row, column] : filled) {
        if (placed == scatters)
            break;
        // Kept so that a cell where the scatter fails gets its losing symbol back.
        const int losing = board.at(row, column);
        board.set(row, column, values.scatterSymbol);
        if (evaluator.cellKeepsRuns(board, row, column, runs))
            ++placed;
        else
            board.set(row, column, losing);
    }
    return placed;
}

} // namespace slots
