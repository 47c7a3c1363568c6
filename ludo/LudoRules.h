#pragma once

// The rules that decide between turns: extra turns, where a captured token goes, and who wins when the
// clock or the numbers run out.

#include "ludo/GameMode.h"
#include "ludo/LudoBoard.h"
#include "ludo/LudoRecords.h"

#include <array>
#include <vector>

namespace ludo {

// A capture or a token reaching home gives the seat another turn; so does a six, except in "NUMBER".
bool grantsExtraTurn(GameMode mode, bool six, bool captured, bool reachedHome);

// Where a captured token goes: the base in "CLASSIC", its start cell otherwise.
int capturedTokenReturn(GameMode mode);

struct WinnerDecision {
    // The winning seat; -1 for a tie.
    int winner = -1;
    // The seats level on the highest score when more than one is; empty when one seat leads.
    std::vector<int> tiedSeats;
    // Each seat's furthest token, filled when there is a tie-break.
    TieBreakerModelData tieBreak;
};

// The highest score wins. Seats level on it are split by the position of their furthest token; level
// again, the game is a tie.
WinnerDecision decideWinner(const std::array<int, LudoBoard::maxSeats>& scores, const LudoBoard& board);

} // namespace ludo
