/*
 * Turns a board into its winning lines and their pay. The constructor flattens the symbol table
 * and indexes the lines by cell, so the checks a search repeats for every cell need no table scan.
 * runLength() is the one definition of a run: evaluate() prices its result through multiplierOf(),
 * and cellKeepsRuns() compares it with expected lengths. The summary text is a separate step,
 * since evaluate() only clears it.
 */
#include "slots/PayLineEvaluator.h"

namespace slots {

namespace {
constexpr int shortestWin = 3;
} // namespace

// The layout is held by reference and must outlive the evaluator.
PayLineEvaluator::PayLineEvaluator(const SlotLayout& layout,
                                   const std::vector<SlotCombinationCalculation::Symbol>& symbols,
                                   SymbolValues values, BetPerLine currentBetPerLine)
    : m_layout(layout), m_values(values), m_betPerLine(currentBetPerLine),
      m_multipliers(static_cast<std::size_t>(values.normalCount) * (layout.column + 1), 0),
      m_linesThrough(static_cast<std::size_t>(layout.row) * layout.column) {
    // Run lengths index from 0 to the column count, hence the stride of columns + 1: with 5
    // columns, symbol 2 at run 3 sits at 2 * 6 + 3 = 15. A later row for the same pair replaces
    // the earlier one.
    for (const auto& row : symbols) {
        if (values.isNormal(row.imageIndex) && row.combination >= 0 && row.combination <= layout.column)
            m_multipliers[row.imageIndex * (layout.column + 1) + row.combination] = row.multiplier;
    }
    for (int line = 0; line < layout.linesCount(); ++line) {
        for (int column = 0; column < layout.column; ++column)
            m_linesThrough[layout.lines[line][column] * layout.column + column].push_back(line);
    }
}

// The check also keeps wild, scatter and empty values from indexing outside the table.
int PayLineEvaluator::multiplierOf(int symbol, int run) const {
    if (!m_values.isNormal(symbol))
        return 0;
    return m_multipliers[symbol * (m_layout.column + 1) + run];
}

// Cells are compared with the first cell, not with their neighbour, so 4, wild, 4, 7 is a run of
// 3. A wild first cell does not take on the next symbol: wild, 4, 4 is a run of 1.
int PayLineEvaluator::runLength(const SlotBoard& board, int line) const {
    const std::vector<int>& rows = m_layout.lines[line];
    const int first = board.at(rows[0], 0);
    int run = 1;
    for (int column = 1; column < m_layout.column; ++column) {
        const int cell = board.at(rows[column], column);
        if (cell == m_values.placeHolder || (cell != first && cell != m_values.wildSymbol))
            break;
        ++run;
    }
    return run;
}

// Clearing rather than replacing the vectors lets a caller that evaluates many boards reuse their
// storage. The multipliers are summed first and turned into money once.
void PayLineEvaluator::evaluate(const SlotBoard& board, WinningLines& into) const {
    long long multiplierSum = 0;
    into.fillLinesIndex.clear();
    into.lineSize.clear();
    into.lineWin.clear();
    into.summaryDetails.clear();
    for (int line = 0; line < m_layout.linesCount(); ++line) {
        const int run = runLength(board, line);
        if (run < shortestWin)
            continue;
        const int multiplier = multiplierOf(board.at(m_layout.lines[line][0], 0), run);
        into.fillLinesIndex.push_back(line);
        into.lineSize.push_back(run);
        into.lineWin.push_back(m_betPerLine.lineAmount(multiplier));
        multiplierSum += multiplier;
    }
    into.total = m_betPerLine.win(multiplierSum);
}

void PayLineEvaluator::writeSummary(WinningLines& lines) {
    QString text = QStringLiteral("Return to Player Rs: ") + lines.total.twoDecimals() +
                   QStringLiteral("\n\nMultipliers: ");
    for (std::size_t i = 0; i < lines.fillLinesIndex.size(); ++i) {
        text += QStringLiteral("Line %1: x%2 %3, ")
                    .arg(lines.fillLinesIndex[i])
                    .arg(lines.lineSize[i])
                    .arg(lines.lineWin[i].toText());
    }
    lines.summaryDetails = text;
}

WinningLines PayLineEvaluator::checkWinningLines(const SlotBoard& board) const {
    WinningLines lines;
    evaluate(board, lines);
    writeSummary(lines);
    return lines;
}

// Runs of 1 or 2 count as 0, so a cell may lengthen a line to 2 without failing the check.
bool PayLineEvaluator::cellKeepsRuns(const SlotBoard& board, int row, int column,
                                     const std::vector<int>& runs) const {
    for (int line : m_linesThrough[row * m_layout.column + column]) {
        const int run = runLength(board, line);
        if ((run >= shortestWin ? run : 0) != runs[line])
            return false;
    }
    return true;
}

} // namespace slots
