#pragma once

#include "ludo/GameMode.h"
#include "ludo/LudoBoard.h"
#include "ludo/LudoRecords.h"

#include <vector>

namespace ludo {

// What the game screen reads of a table and the taps it passes back: the local table plays the game on
// the device, the online table shows what a table server decides and sends the taps to it.
class LudoTableView {
public:
    enum class Phase {
        Idle,
        // The start countdown runs.
        Countdown,
        // Game time carries the turn on (rolls, moves, other players).
        Playing,
        // A person's dice waits for its tap.
        AwaitingRoll,
        // A person's tokens wait for a tap (selectableTokens()).
        AwaitingChoice,
        // The tie-break shows; the result follows.
        TieBreak,
        Finished,
    };

    virtual ~LudoTableView() = default;

    virtual Phase phase() const = 0;
    virtual GameMode mode() const = 0;
    virtual bool isPersonSeat(int seat) const = 0;
    virtual int currentSeat() const = 0;
    virtual int diceValue() const = 0;
    virtual int score(int seat) const = 0;
    virtual const std::vector<int>& selectableTokens() const = 0;
    virtual const LudoBoard& board() const = 0;
    virtual const JoinTableResponseData& joinTableResponse() const = 0;
    // The dice tap of the seat whose turn it is; false (ignored) unless a person's dice waits for it.
    virtual bool diceAnimationStart() = 0;
    // A token tap; false (ignored) unless the table waits for a choice among tokens that include it.
    virtual bool moveToken(int tokenIndex) = 0;
};

} // namespace ludo
