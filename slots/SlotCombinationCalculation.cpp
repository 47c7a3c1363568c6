#include "slots/SlotCombinationCalculation.h"

#include "slots/ExhaustiveRowSearch.h"
#include "slots/SlotLayout.h"

#include <algorithm>

namespace {
// A run shorter than this never wins.
constexpr int shortestWin = 3;
} // namespace

float SlotCombinationCalculation::totalOf(long long multiplierSum) const {
    return static_cast<float>(multiplierSum) * betPerLine;
}

std::vector<int> SlotCombinationCalculation::CombinationList(float money) {
    targetWin = money;
    bestSymbolCombo.clear();
    bestTotalWin = 0;
    bestCount = std::numeric_limits<int>::max();
    if (!(betPerLine > 0)) {
        bestCount = 0;
        return {};
    }

    // Rows a line of this board can show; a row that can never be drawn would only spoil every attempt.
    std::vector<int> candidates;
    for (int i = 0; i < static_cast<int>(symbols.size()); ++i) {
        const Symbol& row = symbols[i];
        if (row.Combination >= shortestWin && (!layout || row.Combination <= layout->coloumn) &&
            row.Multiplier > 0)
            candidates.push_back(i);
    }
    const int limit = std::max(0, layout ? std::min(maxLines, layout->LinesCount()) : maxLines);

    std::vector<int> greedy;
    long long greedySum = 0;
    while (static_cast<int>(greedy.size()) < limit && totalOf(greedySum) < money) {
        const auto fits = std::find_if(candidates.begin(), candidates.end(), [&](int i) {
            return totalOf(greedySum + symbols[i].Multiplier) <= money;
        });
        if (fits == candidates.end())
            break;
        greedy.push_back(*fits);
        greedySum += symbols[*fits].Multiplier;
    }

    std::vector<int> chosen;
    if (totalOf(greedySum) >= 0.95f * money) {
        chosen = greedy;
        bestTotalWin = totalOf(greedySum);
    } else {
        std::vector<int> multipliers;
        for (int i : candidates)
            multipliers.push_back(symbols[i].Multiplier);
        ExhaustiveRowSearch search(std::move(multipliers), limit, money, betPerLine);
        for (int position : search.run())
            chosen.push_back(candidates[position]);
        bestTotalWin = search.bestTotal();
    }

    std::vector<int> combinations;
    for (int i : chosen) {
        bestSymbolCombo.push_back(symbols[i]);
        combinations.push_back(symbols[i].Combination);
    }
    bestCount = static_cast<int>(chosen.size());
    return combinations;
}

std::vector<int> SlotCombinationCalculation::winningSymbolList() const {
    std::vector<int> images;
    for (const Symbol& row : bestSymbolCombo)
        images.push_back(row.ImageIndex);
    return images;
}

std::vector<SlotCombinationCalculation::Symbol> SlotCombinationCalculation::CombinationSymbols(float money) {
    CombinationList(money);
    return bestSymbolCombo;
}
