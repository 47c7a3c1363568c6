#pragma once

#include "slots/BetPerLine.h"
#include "slots/SlotBoard.h"
#include "slots/SlotCombinationCalculation.h"
#include "slots/SlotLayout.h"
#include "slots/SymbolValues.h"
#include "slots/WinningLines.h"

#include <vector>

namespace slots {

// The pay-line evaluation of a layout at one bet per line. A line's run starts with its column-0 cell
// and goes on over cells equal to it or wild, never over an empty cell; a run of 3 or more wins the
// multiplier of the last table row with that symbol and run length (0 when there is none, as for a wild
// first cell) and is listed even when it pays 0. The board's total is the lines' multipliers together at
// the bet per line.
class PayLineEvaluator {
public:
    PayLineEvaluator(const SlotLayout& layout, const std::vector<SlotCombinationCalculation::Symbol>& symbols,
                     SymbolValues values, BetPerLine currentBetPerLine);

    WinningLines checkWinningLines(const SlotBoard& board) const;
    // The same without the summary text, into reused storage.
    void evaluate(const SlotBoard& board, WinningLines& into) const;
    // Writes summaryDetails from the other fields.
    static void writeSummary(WinningLines& lines);

    int runLength(const SlotBoard& board, int line) const;
    // Whether every line through the cell has the winning run length given in runs (by line number; 0 for
    // no win); lines that do not pass the cell cannot have changed with it.
    bool cellKeepsRuns(const SlotBoard& board, int row, int column, const std::vector<int>& runs) const;

    const SlotLayout& layout() const { return m_layout; }
    const SymbolValues& values() const { return m_values; }

private:
    int multiplierOf(int symbol, int run) const;

    const SlotLayout& m_layout;
    SymbolValues m_values;
    BetPerLine m_betPerLine;
    // Multiplier by [normal symbol][run length].
    std::vector<int> m_multipliers;
    // Line numbers through each cell, row-major.
    std::vector<std::vector<int>> m_linesThrough;
};

} // namespace slots
