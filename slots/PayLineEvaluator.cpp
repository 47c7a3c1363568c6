#include "slots/PayLineEvaluator.h"

#include "engine/Format.h"

namespace {
constexpr int shortestWin = 3;
} // namespace

PayLineEvaluator::PayLineEvaluator(const SlotLayout& layout,
                                   const std::vector<SlotCombinationCalculation::Symbol>& symbols,
                                   SymbolValues values, float currentBetPerLine)
    : m_layout(layout), m_values(values), m_betPerLine(currentBetPerLine),
      m_multipliers(static_cast<std::size_t>(values.normalCount) * (layout.coloumn + 1), 0),
      m_linesThrough(static_cast<std::size_t>(layout.row) * layout.coloumn) {
    for (const auto& row : symbols) {
        if (values.isNormal(row.ImageIndex) && row.Combination >= 0 && row.Combination <= layout.coloumn)
            m_multipliers[row.ImageIndex * (layout.coloumn + 1) + row.Combination] = row.Multiplier;
    }
    for (int line = 0; line < layout.LinesCount(); ++line) {
        for (int column = 0; column < layout.coloumn; ++column)
            m_linesThrough[layout.Lines[line][column] * layout.coloumn + column].push_back(line);
    }
}

int PayLineEvaluator::multiplierOf(int symbol, int run) const {
    if (!m_values.isNormal(symbol))
        return 0;
    return m_multipliers[symbol * (m_layout.coloumn + 1) + run];
}

int PayLineEvaluator::runLength(const SlotBoard& board, int line) const {
    const std::vector<int>& rows = m_layout.Lines[line];
    const int first = board.at(rows[0], 0);
    int run = 1;
    for (int column = 1; column < m_layout.coloumn; ++column) {
        const int cell = board.at(rows[column], column);
        if (cell == m_values.placeHolder || (cell != first && cell != m_values.wildSymbol))
            break;
        ++run;
    }
    return run;
}

void PayLineEvaluator::evaluate(const SlotBoard& board, WinningLines& into) const {
    into.total = 0;
    into.fillLinesIndex.clear();
    into.lineSize.clear();
    into.lineWin.clear();
    into.summaryDetails.clear();
    for (int line = 0; line < m_layout.LinesCount(); ++line) {
        const int run = runLength(board, line);
        if (run < shortestWin)
            continue;
        const float amount = m_betPerLine * multiplierOf(board.at(m_layout.Lines[line][0], 0), run);
        into.fillLinesIndex.push_back(line);
        into.lineSize.push_back(run);
        into.lineWin.push_back(amount);
        into.total += amount;
    }
}

void PayLineEvaluator::writeSummary(WinningLines& lines) {
    QString text = QStringLiteral("Return to Player Rs: ") + Format::number(lines.total, u"0.00") +
                   QStringLiteral("\n\nMultipliers: ");
    for (std::size_t i = 0; i < lines.fillLinesIndex.size(); ++i) {
        text += QStringLiteral("Line %1: x%2 %3, ")
                    .arg(lines.fillLinesIndex[i])
                    .arg(lines.lineSize[i])
                    .arg(Format::number(lines.lineWin[i]));
    }
    lines.summaryDetails = text;
}

WinningLines PayLineEvaluator::CheckWinningLines(const SlotBoard& board) const {
    WinningLines lines;
    evaluate(board, lines);
    writeSummary(lines);
    return lines;
}

bool PayLineEvaluator::cellKeepsRuns(const SlotBoard& board, int row, int column,
                                     const std::vector<int>& runs) const {
    for (int line : m_linesThrough[row * m_layout.coloumn + column]) {
        const int run = runLength(board, line);
        if ((run >= shortestWin ? run : 0) != runs[line])
            return false;
    }
    return true;
}
