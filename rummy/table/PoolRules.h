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

// The pool's points table: a header per player of the current game and a row per finished round.
struct PointsSheet {
    std::vector<QString> headers;
    // Each row holds one cell per player, empty where the player has no entry for that round.
    std::vector<std::vector<QString>> rows;
};

// A player's total: that of his latest entry in the points list, 0 without one.
int totalOf(const std::vector<Pointss>& points, const QString& userId);
// The user's total past the limit ends the pool for him; in a two-player game the opponent's does so
// with a win; otherwise the next game follows.
Outcome outcome(const std::vector<Pointss>& points, const std::vector<GameUser>& players, const QString& me,
                int limit);

// Round - 1 rows; the k-th entry of player N names header N ("Player N" and the entry's name) and fills
// row k's cell N with the total and the round's points; entries beyond the rows are left out.
PointsSheet pointsSheet(const std::vector<Pointss>& points, const std::vector<GameUser>& players, int round);

} // namespace PoolRules

} // namespace rummy
