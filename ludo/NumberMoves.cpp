/*
 * Deals one random list of 24 numbers, gives the other three seats reordered copies of it, and
 * hands the numbers out turn by turn. Only seat 0 advances the shared position, so it must ask
 * first in each round; the later seats then read the same index in their own lists.
 */
#include "ludo/NumberMoves.h"

#include "engine/platform/RandomSource.h"

#include <algorithm>
#include <utility>

namespace ludo {

namespace {

// Orders the numbers by a fresh random key each.
std::vector<int> shuffled(const std::vector<int>& numbers, engine::RandomSource& random) {
    std::vector<std::pair<float, int>> keyed;
    keyed.reserve(numbers.size());
    for (int number : numbers)
        keyed.emplace_back(random.value(), number);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> result;
    result.reserve(keyed.size());
    for (const auto& entry : keyed)
        result.push_back(entry.second);
    return result;
}

} // namespace

void NumberMoves::deal(engine::RandomSource& random, int userTurnCountStart) {
    m_lists[0].clear();
    for (int i = 0; i < count; ++i)
        m_lists[0].push_back(random.range(1, 7));
    for (int seat = 1; seat < 4; ++seat)
        m_lists[seat] = shuffled(m_lists[0], random);
    // The upper limit leaves one number to play: from 22, seat 0 moves on to index 23, the last.
    m_userTurnCount = std::clamp(userTurnCountStart, -1, count - 2);
    m_movesLeft = count;
    m_isMovesOver = false;
}

std::optional<int> NumberMoves::next(int seat, int seatCount) {
    if (seat < 0 || seat >= seatCount || seatCount > 4)
        return std::nullopt;
    if (seat == 0) {
        // Counted before the position moves: from -1 this gives 24 and index 0, from 22 it gives 1
        // and index 23.
        m_movesLeft = count - 1 - m_userTurnCount;
        ++m_userTurnCount;
    }
    const std::vector<int>& numbers = m_lists[seat];
    if (m_userTurnCount < 0 || m_userTurnCount >= int(numbers.size()))
        return std::nullopt;
    if (seat == seatCount - 1 && m_movesLeft == 1)
        m_isMovesOver = true;
    return numbers[m_userTurnCount];
}

const std::vector<int>& NumberMoves::movesOfSeat(int seat) const {
    return m_lists[std::clamp(seat, 0, 3)];
}

} // namespace ludo
