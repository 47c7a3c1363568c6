#pragma once

#include "rummy/RummyRecords.h"

#include <QString>

namespace rummy {

// A tournament table's readings of its status replies and pushes.
namespace TournamentRules {

// "Deal: 1/2  ,  Round: 1/3".
QString infoText(const TournamentGameData& round);
// "Round will start in 2 min 5 sec" or "... 45 sec"; empty once the round starts (0 or below).
QString startText(int seconds);
// An occupied seat's name line: the name and the player's total points, "Ravi (12)".
QString seatName(const TableUser& user);
// The own seat's balance as the table opens: above 10000 in thousands with at most one decimal,
// "\u20B925k" or "\u20B912.3k", else in full with two decimals; after the currency sign either way.
QString openingBalance(engine::Money wallet);
// A finished deal whose message is not "Game Completed" ends the round at this table.
bool roundOver(const QString& message);

} // namespace TournamentRules

} // namespace rummy
