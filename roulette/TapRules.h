#pragma once

#include "engine/format/Money.h"

#include <QString>

#include <optional>

namespace roulette {

// What the 3D table knows when a space is tapped.
struct TapState {
    int chipValue = 0;          // the selected chip, 0 without one
    engine::Money stakeOnSpace; // what the space already holds this round
    bool spaceResolves = true;  // the space's name names a bet
    bool roundKnown = false;    // a status with a round has arrived
    bool bettingOpen = false;   // the round's status is "0"
    bool canBet = false;        // betting is open on this screen and no panel is in the way
    engine::Money balance;      // the stored balance
};

namespace TapRules {

inline constexpr engine::Money SpaceLimit = engine::Money::fromWhole(3000);

enum class Verdict { Bet, Silent, Refused };
struct Outcome {
    Verdict verdict = Verdict::Silent;
    QString message;
};

// Whether a tap becomes a bet, is ignored, or is refused with a message, in the table's order of checks.
// A balance equal to the chip pays for it.
Outcome check(const TapState& tap);

} // namespace TapRules
} // namespace roulette
