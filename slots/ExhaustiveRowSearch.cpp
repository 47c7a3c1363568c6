#include "slots/ExhaustiveRowSearch.h"

#include <algorithm>
#include <bit>

namespace slots {

namespace {
// Reach sets above this many words (8 bytes each) fall back to the looser bound.
constexpr std::int64_t reachWordBudget = std::int64_t(1) << 19;
} // namespace

ExhaustiveRowSearch::ExhaustiveRowSearch(std::vector<int> multipliers, int maxRows, engine::Money target,
                                         BetPerLine betPerLine)
    : m_maxRows(std::max(0, maxRows)), m_target(target), m_betPerLine(betPerLine) {
    for (int multiplier : multipliers)
        m_multipliers.push_back(multiplier);

    if (m_betPerLine.win(0) > m_target)
        return;
    std::int64_t largest = 0;
    for (std::int64_t multiplier : m_multipliers)
        largest = std::max(largest, multiplier);
    // Totals grow with the sum, so the valid sums are exactly 0 .. m_cap.
    std::int64_t low = 0;
    std::int64_t high = largest * m_maxRows;
    while (low < high) {
        const std::int64_t middle = low + (high - low + 1) / 2;
        if (m_betPerLine.win(middle) <= m_target)
            low = middle;
        else
            high = middle - 1;
    }
    m_cap = low;
    buildReach();
}

engine::Money ExhaustiveRowSearch::distanceOf(std::int64_t sum) const {
    return m_target - m_betPerLine.win(sum);
}

void ExhaustiveRowSearch::buildReach() {
    const int positions = static_cast<int>(m_multipliers.size());
    m_largestFrom.assign(positions + 1, 0);
    for (int j = positions - 1; j >= 0; --j)
        m_largestFrom[j] = std::max(m_largestFrom[j + 1], m_multipliers[j]);

    m_words = m_cap / 64 + 1;
    const std::int64_t sets = std::int64_t(positions + 1) * (m_maxRows + 1);
    m_exactReach = sets * m_words <= reachWordBudget;
    if (!m_exactReach)
        return;

    m_reach.assign(sets * m_words, 0);
    const auto set = [this](int j, int k) {
        return m_reach.data() + (std::int64_t(j) * (m_maxRows + 1) + k) * m_words;
    };
    for (int k = 0; k <= m_maxRows; ++k)
        set(positions, k)[0] = 1;
    for (int j = positions - 1; j >= 0; --j) {
        set(j, 0)[0] = 1;
        const std::int64_t wordShift = m_multipliers[j] / 64;
        const int bitShift = static_cast<int>(m_multipliers[j] % 64);
        for (int k = 1; k <= m_maxRows; ++k) {
            std::uint64_t* out = set(j, k);
            const std::uint64_t* without = set(j + 1, k);
            const std::uint64_t* fewer = set(j, k - 1);
            for (std::int64_t w = 0; w < m_words; ++w) {
                std::uint64_t shifted = 0;
                const std::int64_t from = w - wordShift;
                if (from >= 0) {
                    shifted = fewer[from] << bitShift;
                    if (bitShift != 0 && from > 0)
                        shifted |= fewer[from - 1] >> (64 - bitShift);
                }
                out[w] = without[w] | shifted;
            }
        }
    }
}

std::int64_t ExhaustiveRowSearch::reachableAtMost(int start, int rows, std::int64_t limit) const {
    if (!m_exactReach)
        return std::min(limit, rows * m_largestFrom[start]);
    const std::uint64_t* bits = m_reach.data() + (std::int64_t(start) * (m_maxRows + 1) + rows) * m_words;
    std::int64_t word = limit / 64;
    const int top = static_cast<int>(limit % 64);
    std::uint64_t masked = bits[word] & (top == 63 ? ~std::uint64_t(0) : (std::uint64_t(2) << top) - 1);
    while (masked == 0) {
        // Sum 0 is always reachable, so the scan ends at word 0 at the latest.
        masked = bits[--word];
    }
    return word * 64 + (63 - std::countl_zero(masked));
}

bool ExhaustiveRowSearch::mayReplace(int start, int rows, std::int64_t sum) const {
    // The lists below have `rows` rows or more; their nearest total comes from the largest reachable sum.
    const std::int64_t room = m_cap - sum;
    if (distanceOf(sum + reachableAtMost(start, m_maxRows - rows, room)) < m_bestDistance)
        return true;
    if (rows >= m_bestCount)
        return false;
    const int shorterRows = std::min(m_maxRows, m_bestCount - 1) - rows;
    return distanceOf(sum + reachableAtMost(start, shorterRows, room)) == m_bestDistance;
}

void ExhaustiveRowSearch::consider(int rows, std::int64_t sum) {
    const engine::Money distance = distanceOf(sum);
    if (distance < m_bestDistance || (distance == m_bestDistance && rows < m_bestCount)) {
        m_best = m_list;
        m_bestDistance = distance;
        m_bestCount = rows;
        m_bestTotal = m_betPerLine.win(sum);
    }
}

void ExhaustiveRowSearch::visit(int start, int rows, std::int64_t sum) {
    consider(rows, sum);
    if (rows == m_maxRows)
        return;
    const int positions = static_cast<int>(m_multipliers.size());
    for (int i = start; i < positions; ++i) {
        const std::int64_t next = sum + m_multipliers[i];
        if (next > m_cap || !mayReplace(i, rows + 1, next))
            continue;
        m_list.push_back(i);
        visit(i, rows + 1, next);
        m_list.pop_back();
    }
}

std::vector<int> ExhaustiveRowSearch::run() {
    if (m_cap >= 0)
        visit(0, 0, 0);
    return m_best;
}

} // namespace slots
