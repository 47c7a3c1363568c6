/*
 * Fills a losing grid from left to right: two patterned columns, then random cells that the
 * evaluator checks one by one, then the scatters of a free-spin trigger. The order matters,
 * because each check sees only the cells placed so far.
 */
#include "slots/NoWinBoard.h"

#include "slots/PayLineEvaluator.h"
#include "slots/Shuffle.h"

#include <algorithm>
#include <utility>

namespace slots {

SlotBoard NoWinBoard::build(const PayLineEvaluator& evaluator, bool isFreeSpin,
                            engine::RandomSource& random) {
    const SlotLayout& layout = evaluator.layout();
    const SymbolValues& values = evaluator.values();
    const int symbols = values.normalCount;
    SlotBoard board(layout.row, layout.column, values.placeHolder);

    int b = random.range(0, symbols);
    for (int row = 0; row < layout.row; ++row) {
        board.set(row, 0, b);
        b = b + 1 >= symbols ? 0 : b + 1;
    }
    // b carries on from column 0. With 10 symbols, three rows and a start of 8, column 0 is 8, 9,
    // 0 and column 1 is 1, 3, 5.
    for (int row = 0; row < layout.row; ++row) {
        board.set(row, 1, b);
        b = b + 2 >= symbols ? 0 : b + 2;
    }

    const std::vector<int> noRuns(layout.linesCount(), 0);
    std::vector<std::pair<int, int>> randomCells;
    for (int column = 2; column < layout.column; ++column) {
        for (int row = 0; row < layout.row; ++row) {
            const int drawn = random.range(0, symbols);
            int value = drawn;
            // Cells further right are still empty and end a run, so only the run up to this column
            // counts.
            for (int step = 0; step < symbols; ++step) {
                board.set(row, column, (drawn + step) % symbols);
                if (evaluator.cellKeepsRuns(board, row, column, noRuns)) {
                    value = (drawn + step) % symbols;
                    break;
                }
            }
            // The scan leaves its last trial on the board; if no symbol fitted, this puts the
            // drawn one back.
            board.set(row, column, value);
            randomCells.emplace_back(row, column);
        }
    }

    if (isFreeSpin) {
        shuffle(randomCells, random);
        const int scatters = std::min(random.range(3, 5), static_cast<int>(randomCells.size()));
        for (int i = 0; i < scatters; ++i)
            board.set(randomCells[i].first, randomCells[i].second, values.scatterSymbol);
    }
    return board;
}

} // namespace slots
