#pragma once

#include "engine/format/Money.h"
#include "slots/BetPerLine.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace slots {

// The exhaustive pass of the row choice. Among all lists of at most maxRows rows whose total
// (betPerLine.win(sum of multipliers)) is not above the target, it finds the list the ordered walk over
// every list would keep: a list replaces the best when it is nearer the target, or as near and shorter.
// Totals are exact, so "as near" is equality. The walk visits only lists whose row positions never
// decrease (a reordered list has the same total and size and comes later), and skips every branch that
// cannot hold a list replacing the current best, judged by the sums its remaining rows can still reach.
class ExhaustiveRowSearch {
public:
    ExhaustiveRowSearch(std::vector<int> multipliers, int maxRows, engine::Money target,
                        BetPerLine betPerLine);

    // Positions into the multipliers of the best list, non-decreasing; empty when nothing fits.
    std::vector<int> run();
    engine::Money bestTotal() const { return m_bestTotal; }

private:
    // For sums not above m_cap.
    engine::Money distanceOf(std::int64_t sum) const;
    void buildReach();
    std::int64_t reachableAtMost(int start, int rows, std::int64_t limit) const;
    bool mayReplace(int start, int rows, std::int64_t sum) const;
    void consider(int rows, std::int64_t sum);
    void visit(int start, int rows, std::int64_t sum);

    std::vector<std::int64_t> m_multipliers;
    int m_maxRows{0};
    engine::Money m_target;
    BetPerLine m_betPerLine;
    // The largest multiplier sum whose total is not above the target; -1 when not even 0 is.
    std::int64_t m_cap{-1};
    // Sums reachable with at most k rows from position j on, one bit per sum up to m_cap; when the sets
    // would be too large, m_largestFrom bounds them instead.
    bool m_exactReach{false};
    std::int64_t m_words{0};
    std::vector<std::uint64_t> m_reach;
    std::vector<std::int64_t> m_largestFrom;

    std::vector<int> m_list;
    std::vector<int> m_best;
    engine::Money m_bestDistance{engine::Money::fromUnits(std::numeric_limits<qint64>::max())};
    int m_bestCount{std::numeric_limits<int>::max()};
    engine::Money m_bestTotal;
};

} // namespace slots
