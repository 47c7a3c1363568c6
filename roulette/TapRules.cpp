/*
 * Runs a tap through a fixed chain of checks in which the first match decides, so their order sets
 * which message the player sees.
 */
#include "roulette/TapRules.h"

namespace roulette::TapRules {

Outcome check(const TapState& tap) {
    const engine::Money chip = engine::Money::fromWhole(tap.chipValue);
    // Reaching the limit exactly is allowed: 2900 staked plus a 100 chip passes this check, a 500
    // chip does not.
    if (tap.chipValue > 0 && chip + tap.stakeOnSpace > SpaceLimit)
        return {Verdict::Refused, QStringLiteral("Bet more than 3000 cannot be placed on a single number")};
    if (!tap.spaceResolves)
        return {Verdict::Silent, {}};
    if (!tap.roundKnown || !tap.bettingOpen)
        return {Verdict::Refused, QStringLiteral("Please Wait For Timer Start")};
    if (tap.chipValue <= 0)
        return {Verdict::Refused, QStringLiteral("Please select your amount")};
    if (!tap.canBet)
        return {Verdict::Silent, {}};
    if (tap.balance < chip)
        return {Verdict::Refused, QStringLiteral("Insufficient Balance")};
    return {Verdict::Bet, {}};
}

} // namespace roulette::TapRules
