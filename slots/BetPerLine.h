#pragma once

#include "engine/format/Money.h"

namespace slots {

// The bet of one pay line, kept as the exact ratio of the spin's bet to its line count (10 over 9 lines is
// 10/9, not 1.11). Lines win together bet x (the sum of their multipliers) / lines, rounded once to the
// cent the wallet counts in, so a board's payout is exactly what its lines are worth together, whatever
// order they are added in: 45 line multipliers at 10/9 pay 50.00, 10 pay 11.11.
class BetPerLine {
public:
    BetPerLine() = default;
    BetPerLine(engine::Money bet, int lines) : m_bet(bet), m_lines(lines) {}

    engine::Money bet() const { return m_bet; }
    int lines() const { return m_lines; }
    // A bet not above 0, or no lines, pays nothing.
    bool isPositive() const { return m_bet.isPositive() && m_lines > 0; }
    // bet x multiplierSum / lines in whole cents, halves away from zero; a sum past any amount of money
    // reads as the largest one.
    engine::Money win(long long multiplierSum) const;
    // One line's own worth, bet x multiplier / lines to the millionth, as a summary lists it (10/9 x 5 is
    // 5.555556): the worths of a board's lines add up to its payout before the cent is rounded.
    engine::Money lineAmount(int multiplier) const;

    bool operator==(const BetPerLine&) const = default;

private:
    engine::Money m_bet;
    int m_lines{0};
};

} // namespace slots
