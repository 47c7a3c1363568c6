#pragma once

#include "ludo/LudoRecords.h"
#include "ludo/online/LudoOnlineRecords.h"

#include <vector>

namespace ludo {

// What the local table tells the game screen, in the order it happens. Every call comes after the table's
// state has changed, so a listener may read the table or answer with a tap at once.
class LudoTableListener {
public:
    virtual ~LudoTableListener() = default;

    // A game is set up: lay out the seats (and in "NUMBER" the number strip from playerMoves).
    virtual void joined(const JoinTableResponseData&) {}
    // The start countdown shows this value; 0 ends it, and the start banner grows before the first turn.
    virtual void countdown(int /*secondsLeft*/) {}
    // A turn starts: the turn displays, the seat's ring for turnTimer seconds, the number box in "NUMBER".
    // It hides the extra-move banner.
    virtual void turnStarted(const UserTimeStartData&) {}
    // The seat rolls: play its dice animation towards value. sixCount is the sixes in a row of the turn
    // chain (the six marks of a person's roll).
    virtual void diceRolled(int /*seat*/, int /*value*/, int /*sixCount*/) {}
    // The table waits for a tap on one of these tokens of the seat: highlight them.
    virtual void tokensSelectable(int /*seat*/, const std::vector<int>& /*tokens*/) {}
    // One step of a move: the token stands on the cell of this path index now.
    virtual void tokenStepped(int /*seat*/, int /*token*/, int /*position*/) {}
    // The move ended on this path index; star: the safe-zone sound. The cells are re-laid.
    virtual void tokenLanded(int /*seat*/, int /*token*/, int /*position*/, bool /*star*/) {}
    virtual void tokenReachedHome(int /*seat*/, int /*token*/) {}
    // A token was captured (capturedSeatIndex, capturedTokenIndex of the move): it walks back from
    // fromPosition to toPosition (the base or the start cell).
    virtual void tokenCaptured(const TokenMoveData& /*move*/, int /*fromPosition*/, int /*toPosition*/) {}
    // The score texts of every seat (four entries).
    virtual void scoresChanged(const std::vector<UpdatedScore>&) {}
    // "NUMBER": the moves-left counter.
    virtual void movesLeftChanged(int /*movesLeft*/) {}
    // The seat plays again: the extra-move banner grows; its turn starts shortly.
    virtual void extraTurn(int /*seat*/) {}
    // "DICE": the game clock shows this many seconds.
    virtual void clockTicked(int /*secondsLeft*/) {}
    // Seats level on the highest score are compared by their furthest token; winnerIndex -1 is a tie.
    // The result follows after the tie-break display.
    virtual void tieBreak(const TieBreakerModelData&, const std::vector<int>& /*tiedSeats*/) {}
    // The game is over: show the wait panel, hide the turn displays.
    virtual void battleFinished(const BattleFinishData&) {}
    // A second later: the result board; the user's coins and statistics are settled.
    virtual void resultShown(const BattleFinishData&) {}

    // What only a table server sends.
    // The seat let its turn run out; totalTurnMissCounter is its missed-turn count so far.
    virtual void turnMissed(int /*seat*/, int /*totalTurnMissCounter*/) {}
    // The seat's turn runs on extra time: its extra ring for remainingSeconds of totalSeconds.
    virtual void extraTimeStarted(int /*seat*/, int /*remainingSeconds*/, int /*totalSeconds*/) {}
    // The seat left the table: its place shows it left and its tokens go.
    virtual void playerLeft(int /*seat*/) {}
    // The server stops the game with a message; the player can only leave.
    virtual void alertShown(const QString& /*message*/) {}
    // A passing message of the server (its top and centre toasts).
    virtual void serverToast(const QString& /*message*/) {}
    // Another player at the table sent emoji 1 to 6.
    virtual void emojiShown(int /*seat*/, int /*emoji*/) {}
    // The score of a token the user asked about: its away popup.
    virtual void tokenScoreShown(int /*seat*/, int /*token*/, int /*score*/) {}
    // The server's popup with its buttons ("commonPopup").
    virtual void commonPopupShown(const PopUpData&) {}
};

} // namespace ludo
