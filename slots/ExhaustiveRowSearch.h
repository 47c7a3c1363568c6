#pragma once

#include <cstdint>
#include <limits>
#include <vector>

namespace slots {

// The exhaustive pass of the row choice. Among all lists of at most maxRows rows whose total
// (float(sum of multipliers) x betPerLine) is not above the target, it finds the list the ordered walk over
// every list would keep: a list replaces the best when it is nearer the target, or as near within a
// relative margin of one millionth and shorter. The walk visits only lists whose row positions never
// decrease (a reordered list has the same total and size and comes later), and skips every branch that
// cannot hold a list replacing the current best, judged by the sums its remaining rows can still reach.
class ExhaustiveRowSearch {
public:
    ExhaustiveRowSearch(std::vector<int> multipliers, int maxRows, float target, float betPerLine);

    // Positions into the multipliers of the best list, non-decreasing; empty when nothing fits.
    std::vector<int> run();
    float bestTotal() const { return m_bestTotal; }

private:
    float totalOf(std::int64_t sum) const;
    float distanceOf(std::int64_t sum) const;
    void buildReach();
    std::int64_t reachableAtMost(int start, int rows, std::int64_t limit) const;
    bool mayReplace(int start, int rows, std::int64_t sum) const;
    void consider(int rows, std::int64_t sum);
    void visit(int start, int rows, std::int64_t sum);

    std::vector<std::int64_t> m_multipliers;
    int m_maxRows{0};
    float m_target{0};
    float m_betPerLine{0};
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
    float m_bestDistance{std::numeric_limits<float>::infinity()};
    int m_bestCount{std::numeric_limits<int>::max()};
    float m_bestTotal{0};
};

} // namespace slots
