#pragma once

#include "engine/format/Money.h"
#include "slots/BetPerLine.h"

#include <limits>
#include <vector>

namespace slots {

struct SlotLayout;

// The row chooser: picks rows of the symbol table whose line wins add up to a target, or come as near
// below it as the allowed number of lines can.
class SlotCombinationCalculation {
public:
    // One row of the symbol table: a line of Combination equal symbols imageIndex from column 0 wins
    // bet per line x Multiplier.
    struct Symbol {
        int imageIndex{0};
        int combination{0};
        int multiplier{0};
        bool operator==(const Symbol&) const = default;
    };

    // Chooses rows for money and returns their Combination values in the order chosen. A list's total is
    // what its rows pay together (BetPerLine), so totals compare exactly. A greedy pass that reaches 95
    // percent of money is taken as it is; otherwise the best list of every table row combination wins: the
    // nearest total not above money, then the fewest rows, then the earliest in table order. Rows paying
    // nothing are never chosen; a bet per line not above 0 chooses nothing.
    std::vector<int> combinationList(engine::Money money);
    // The imageIndex values of the last choice, in the same order.
    std::vector<int> winningSymbolList() const;
    // Runs combinationList and returns the chosen rows.
    std::vector<Symbol> combinationSymbols(engine::Money money);
    // The choice of the exhaustive pass alone, for a target the greedy list could not be drawn for.
    std::vector<Symbol> exhaustiveCombinationSymbols(engine::Money money);

    // Scene data.
    std::vector<Symbol> symbols;
    int maxLines{9};
    // Set by the caller before a choice.
    BetPerLine betPerLine;
    // When set, only rows this board can show are chosen (a run of 3 up to its column count), and no more
    // rows than it has lines.
    const SlotLayout* layout{nullptr};

    // The last choice.
    engine::Money targetWin{engine::Money::fromWhole(200)};
    std::vector<Symbol> bestSymbolCombo;
    engine::Money bestTotalWin;
    int bestCount{std::numeric_limits<int>::max()};
    // Whether the last choice is the greedy list.
    bool greedyChoice{false};

private:
    // Clears the last choice and finds the rows that may be chosen; false when nothing can be.
    bool startChoice(engine::Money money);
    void keep(const std::vector<int>& rows, engine::Money total);
    void chooseExhaustively(engine::Money money);

    std::vector<int> m_candidates;
    int m_limit{0};
};

} // namespace slots
