#pragma once

#include "rummy/RummyRecords.h"

#include <QString>

#include <vector>

namespace rummy {

// The pool's readings of a finished game: the totals that carry over, who is out, whether the pool goes
// on to another game.
namespace PoolRules {

struct Outcome {
    // Another game follows after the countdown.
    bool nextGame = true;
    // The line shown instead of the countdown when the pool is over for the user.
    QString message;
    // Every player but the winner reads "Dropped" (else a player reads "Dropped" only when he dropped).
    bool othersDropped = true;
};

// A player's total: that of his latest entry in the points list, 0 without one.
int totalOf(const std::vector<Pointss>& points, const QString& userId);
// The user's total past the limit ends the pool for him; in a two-player game the opponent's does so
// with a win; otherwise the next game follows.
Outcome outcome(const std::vector<Pointss>& points, const std::vector<GameUser>& players, const QString& me,
                int limit);

} // namespace PoolRules

} // namespace rummy
