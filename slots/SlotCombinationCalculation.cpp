/*
 * Chooses rows of the symbol table whose line wins together come close to a target amount. Each
 * choice clears the previous one, narrows the table to the indices of usable rows, then fills the
 * public result fields from a greedy pass or from the exhaustive search. The image list is read
 * from those fields, so it describes whichever choice ran last.
 */
#include "slots/SlotCombinationCalculation.h"

#include "slots/ExhaustiveRowSearch.h"
#include "slots/SlotLayout.h"

#include <algorithm>

namespace slots {

namespace {
// A run shorter than this never wins.
constexpr int shortestWin = 3;

// total >= 95 percent of target, exactly.
bool nearEnough(engine::Money total, engine::Money target) {
    // Multiplying across in 128 bits avoids both rounding and overflow: 95 units against 100 give
    // 1900 >= 1900 and pass, 94 give 1880 and fail.
    return __int128(total.units()) * 20 >= __int128(target.units()) * 19;
}
} // namespace

bool SlotCombinationCalculation::startChoice(engine::Money money) {
    // The old result is cleared before the bet is checked, so a refused choice leaves an empty one
    // behind.
    targetWin = money;
    bestSymbolCombo.clear();
    bestTotalWin = engine::Money();
    bestCount = 0;
    greedyChoice = false;
    m_candidates.clear();
    if (!betPerLine.isPositive())
        return false;
    // Rows a line of this board can show; a row that can never be drawn would only spoil every attempt.
    for (int i = 0; i < static_cast<int>(symbols.size()); ++i) {
        const Symbol& row = symbols[i];
        if (row.combination >= shortestWin && (!layout || row.combination <= layout->column) &&
            row.multiplier > 0)
            m_candidates.push_back(i);
    }
    m_limit = std::max(0, layout ? std::min(maxLines, layout->linesCount()) : maxLines);
    return true;
}

void SlotCombinationCalculation::keep(const std::vector<int>& rows, engine::Money total) {
    for (int i : rows)
        bestSymbolCombo.push_back(symbols[i]);
    bestTotalWin = total;
    bestCount = static_cast<int>(rows.size());
}

void SlotCombinationCalculation::chooseExhaustively(engine::Money money) {
    std::vector<int> multipliers;
    for (int i : m_candidates)
        multipliers.push_back(symbols[i].multiplier);
    ExhaustiveRowSearch search(std::move(multipliers), m_limit, money, betPerLine);
    std::vector<int> rows;
    // The search knows only positions in the candidate list; they are turned back into table
    // indices for keep.
    for (int position : search.run())
        rows.push_back(m_candidates[position]);
    keep(rows, search.bestTotal());
}

std::vector<int> SlotCombinationCalculation::combinationList(engine::Money money) {
    if (startChoice(money)) {
        std::vector<int> greedy;
        long long greedySum = 0;
        // Each step restarts at the top of the table, so a row can repeat and table order decides,
        // not size. With a bet of 1, multipliers 50, 20, 5 and a target of 90, it takes 50, 20,
        // 20.
        while (static_cast<int>(greedy.size()) < m_limit && betPerLine.win(greedySum) < money) {
            const auto fits = std::find_if(m_candidates.begin(), m_candidates.end(), [&](int i) {
                return betPerLine.win(greedySum + symbols[i].multiplier) <= money;
            });
            if (fits == m_candidates.end())
                break;
            greedy.push_back(*fits);
            greedySum += symbols[*fits].multiplier;
        }
        greedyChoice = nearEnough(betPerLine.win(greedySum), money);
        if (greedyChoice)
            keep(greedy, betPerLine.win(greedySum));
        else
            chooseExhaustively(money);
    }
    std::vector<int> combinations;
    for (const Symbol& row : bestSymbolCombo)
        combinations.push_back(row.combination);
    return combinations;
}

std::vector<SlotCombinationCalculation::Symbol>
SlotCombinationCalculation::exhaustiveCombinationSymbols(engine::Money money) {
    if (startChoice(money))
        chooseExhaustively(money);
    return bestSymbolCombo;
}

std::vector<int> SlotCombinationCalculation::winningSymbolList() const {
    std::vector<int> images;
    for (const Symbol& row : bestSymbolCombo)
        images.push_back(row.imageIndex);
    return images;
}

std::vector<SlotCombinationCalculation::Symbol>
SlotCombinationCalculation::combinationSymbols(engine::Money money) {
    // Called for the rows it stores; the returned numbers are not needed.
    combinationList(money);
    return bestSymbolCombo;
}

} // namespace slots
