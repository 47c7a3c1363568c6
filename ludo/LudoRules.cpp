/*
 * Answers the table's questions between turns from the arguments alone, keeping no state.
 */
#include "ludo/LudoRules.h"

#include <algorithm>

namespace ludo {

bool grantsExtraTurn(GameMode mode, bool six, bool captured, bool reachedHome) {
    return captured || reachedHome || (six && mode != GameMode::Number);
}

int capturedTokenReturn(GameMode mode) {
    return mode == GameMode::Classic ? LudoBoard::Base : 0;
}

WinnerDecision decideWinner(const std::array<int, LudoBoard::maxSeats>& scores, const LudoBoard& board) {
    WinnerDecision decision;
    const int seats = board.seatCount();
    // Entries past seatCount are left out, and seatCount must be at least 1 for the range to hold
    // a maximum.
    const int maxScore = *std::max_element(scores.begin(), scores.begin() + seats);
    std::vector<int> leaders;
    for (int seat = 0; seat < seats; ++seat)
        if (scores[seat] == maxScore)
            leaders.push_back(seat);
    if (leaders.size() == 1) {
        decision.winner = leaders.front();
        return decision;
    }

    decision.tiedSeats = leaders;
    for (int seat = 0; seat < seats; ++seat) {
        const int token = board.furthestToken(seat);
        // One entry per seat in seat order, which lets the loop below index userData by seat.
        decision.tieBreak.userData.push_back({seat, board.position(seat, token), token});
    }
    // One below the base, so a leader whose tokens all stand at -1 still counts. Furthest tokens
    // at 20, 20 and 35 make the winner the first leader, then -1, then the third.
    int best = LudoBoard::Base - 1;
    for (int seat : leaders) {
        const int furthest = decision.tieBreak.userData[seat].furthestToken;
        if (furthest > best) {
            best = furthest;
            decision.winner = seat;
        } else if (furthest == best) {
            decision.winner = -1;
        }
    }
    decision.tieBreak.winnerIndex = decision.winner;
    return decision;
}

} // namespace ludo
