#pragma once

#include "rummy/RummyRecords.h"

#include <QString>
#include <optional>
#include <vector>

namespace rummy {

// The table's readings of the server's state that need no screen.
namespace TableRules {

// The waiting line for the server's seconds: "Lets Start!!!" for 1 and for 11 and above, else the number.
QString waitingText(int seconds);
// "New game starts in 7!" (the seconds without decimals).
QString countdownText(float seconds);
// "#" + game id + "     Point Rummy    " + the boot with its currency sign, with the table kind's title.
QString infoText(const QString& gameId, const QString& title, engine::Money boot);
// The seats with the user's row first, the others following in the server's order around the table;
// nothing when the user has no row.
std::optional<std::vector<TableUser>> seatsFromUser(const std::vector<TableUser>& users,
                                                    const QString& userId);
// Each player's groups in one strip, "Empty" between groups, one entry per game_users_cards entry.
std::vector<FlattenedUserCards> flattenUserCards(const std::vector<GameUserCards>& players);
// "Winner" for the winner, "Dropped" for a player who dropped, else "Looser".
QString resultText(const GameUser& player, const QString& winnerUserId);
// The trigger's payload as the game id it names; empty for "call_status" and for no text at all.
QString triggerGameId(const QString& payload);

} // namespace TableRules

} // namespace rummy
