#include "slots/BetPerLine.h"

#include <limits>
#include <optional>

namespace slots {

namespace {
constexpr qint64 unitsPerCent = engine::Money::unitsPerWhole / 100;
constexpr qint64 largestCents = std::numeric_limits<qint64>::max() / unitsPerCent;
} // namespace

engine::Money BetPerLine::win(long long multiplierSum) const {
    if (!isPositive())
        return engine::Money();
    // Scaled by a further 1 / unitsPerCent, the result's units count cents: one rounding, to the cent.
    const std::optional<engine::Money> cents = m_bet.scaled(multiplierSum, qint64(m_lines) * unitsPerCent);
    if (!cents || cents->units() > largestCents)
        return engine::Money::fromCents(largestCents);
    return engine::Money::fromCents(cents->units());
}

engine::Money BetPerLine::lineAmount(int multiplier) const {
    if (!isPositive())
        return engine::Money();
    return m_bet.scaled(multiplier, m_lines).value_or(engine::Money());
}

} // namespace slots
