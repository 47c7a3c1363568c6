#pragma once

// The result of a game: its rows, and the coins and statistics it settles for the user.

#include "ludo/LudoBoard.h"
#include "ludo/LudoRecords.h"

#include <QString>

#include <array>

namespace ludo {

class LudoPreferences;

struct BattleSeats {
    int seatCount = 2;
    QString userName;
    // The picture address of every row.
    QString avatar;
    std::array<int, LudoBoard::maxSeats> scores{};
};

// One row per seat: user ids "0" to "3", the user's name then "Com.1" to "Com.3", the live score. With a
// winner its row is "win" with the whole winAmount and the others "loss"; a tie (winner -1) makes every
// row "tie" with winAmount divided by the seat count. The table's coins are whole; the rows carry them as
// amounts.
BattleFinishData makeBattleFinish(const BattleSeats& seats, int winner, int winAmount);

// Settles the user's row (user id "0"): a win pays winAmount into "Totalchips" and counts in "gameWon", a
// loss counts in "gameLoss", a tie pays the row's share. Pass and play moves no coins.
void settleBattle(const BattleFinishData& result, int winAmount, bool passAndPlay,
                  LudoPreferences& preferences);

} // namespace ludo
