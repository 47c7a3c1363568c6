/*
 * Keeps a local copy of a game that the server runs. JoinTable has to come first, since it sets
 * the seat count that isSeat tests and clears the previous game. A turn then passes through
 * UserTurnStart, DiceAnimationStarted and TokenMoved, with m_rolled and m_moved letting one roll
 * and one move through; in GameMode::Number the turn start is already the roll. Taps enter through
 * diceAnimationStart and moveToken, which set m_asked and send a request, while board and phase
 * wait for the answer. Rejoin fills the table from a snapshot and replays the running turn through
 * the same handlers, and update drives the timers between events.
 */
#include "ludo/online/OnlineLudoTable.h"

#include "ludo/Log.h"
#include "ludo/LudoTableListener.h"
#include "ludo/online/LudoNumberEventList.h"
#include "ludo/online/LudoNumberEventManagerOffline.h"

#include <algorithm>

namespace ludo {

namespace {

// The wait between the end of the game and the result board.
constexpr float ResultDelay = 1.0f;

// Both ends count, so a token in the yard or at home has a valid position. Positions from the
// server pass this test before they reach m_board.place.
bool isPosition(int position) {
    return position >= LudoBoard::Base && position <= LudoBoard::home;
}

} // namespace

// The bound is the size of the array, not the seat count of this game: in a two-seat game seat 3
// gives 0 and not an error.
int OnlineLudoTable::score(int seat) const {
    return seat >= 0 && seat < LudoBoard::maxSeats ? m_scores[seat] : 0;
}

int OnlineLudoTable::missedTurns(int seat) const {
    return seat >= 0 && seat < LudoBoard::maxSeats ? m_missed[seat] : 0;
}

// Starts a fresh game from the record. The checks come before the first write, so a refused join
// returns false and leaves a running game as it was.
bool OnlineLudoTable::JoinTable(const JoinTableResponseData& join) {
    const int seats = join.maxPlayerCount;
    if ((seats != 2 && seats != 4) || join.thisPlayerSeatIndex < 0 || join.thisPlayerSeatIndex >= seats) {
        qCWarning(lcLudo) << "Ignored a join for" << seats << "seats with own seat"
                          << join.thisPlayerSeatIndex;
        return false;
    }
    // The record is copied before its players are filtered because isSeat compares with
    // m_join.maxPlayerCount. With the old count still in place, a change from two seats to four
    // would drop the players of seats 2 and 3.
    m_join = join;
    m_join.playerInfo.clear();
    for (const PlayerInfoData& info : join.playerInfo)
        if (isSeat(info.playerSeatIndex))
            m_join.playerInfo.push_back(info);
    // In "CLASSIC" every token starts in its yard, in the other modes on its seat's start cell.
    m_board.reset(seats, m_mode == GameMode::Classic ? LudoBoard::Base : 0);
    m_scores.fill(0);
    m_missed.fill(0);
    m_left.fill(false);
    // No real seat equals -1, so a roll for seat 0 or higher is refused until UserTurnStart has
    // named the seat whose turn it is.
    m_currentSeat = -1;
    m_diceValue = 0;
    m_movesLeft = 0;
    m_rolled = m_moved = m_asked = false;
    m_selectable.clear();
    m_countdown = m_clock = 0;
    m_resultIn = -1.0f;
    m_awaitingResult = false;
    m_phase = Phase::Playing;
    if (listener())
        listener()->joined(m_join);
    return true;
}

void OnlineLudoTable::GameTimerStart(int waitingTimer) {
    if (!hasGame())
        return;
    m_phase = Phase::Countdown;
    m_countdown = std::max(0, waitingTimer);
    // Drops the fraction of a second left by an earlier timer, so that the first step of the
    // countdown takes a full second.
    m_tick = 0.0f;
    if (listener())
        listener()->countdown(m_countdown);
}

void OnlineLudoTable::MainTimer(int waitingTimer) {
    if (!hasGame())
        return;
    // The server's figure replaces the local one, which update counts down in between. A negative
    // figure becomes 0, and at 0 the clock stands still.
    m_clock = std::max(0, waitingTimer);
    if (listener())
        listener()->clockTicked(m_clock);
}

// Opens the turn of one seat and clears the roll, move and request of the turn before. The user's
// seat goes to AwaitingRoll; another seat leaves the phase at Playing, in which diceAnimationStart
// and moveToken refuse taps.
bool OnlineLudoTable::UserTurnStart(const UserTimeStartData& turn) {
    if (!hasGame() || m_phase == Phase::Finished || m_awaitingResult || !isSeat(turn.startTurnSeatIndex)) {
        qCWarning(lcLudo) << "Ignored a turn start for seat" << turn.startTurnSeatIndex;
        return false;
    }
    // The first turn ends the start countdown even if seconds were left, and the listener gets a
    // last 0 to take it off the screen.
    if (m_countdown > 0 && listener())
        listener()->countdown(0);
    m_countdown = 0;
    const bool number = m_mode == GameMode::Number;
    if (number && (turn.diceValue < 1 || turn.diceValue > 6)) {
        qCWarning(lcLudo) << "Ignored a turn start with the number" << turn.diceValue;
        return false;
    }
    m_currentSeat = turn.startTurnSeatIndex;
    m_rolled = m_moved = m_asked = false;
    m_selectable.clear();
    m_phase = isPersonSeat(m_currentSeat) ? Phase::AwaitingRoll : Phase::Playing;
    // "NUMBER": the turn's number is its roll.
    if (number) {
        m_rolled = true;
        m_diceValue = turn.diceValue;
        m_phase = Phase::Playing;
    }
    // A turn that starts with 5 moves left reports 5 here and 4 once it is moved or missed. An
    // extra turn holds 0, so it reports no count at any of these points.
    m_movesLeft =
        number && isPersonSeat(m_currentSeat) && !turn.isExtraTurn ? std::max(0, turn.movesLeft) : 0;
    if (listener()) {
        if (turn.isExtraTurn)
            listener()->extraTurn(m_currentSeat);
        listener()->turnStarted(turn);
        if (m_movesLeft > 0)
            listener()->movesLeftChanged(m_movesLeft);
    }
    // The turn has its number already, so the tokens are offered at once, but after turnStarted,
    // so that the listener knows whose turn it is first.
    if (number)
        offerTokens();
    return true;
}

bool OnlineLudoTable::DiceAnimationStarted(const DiceAnimationData& dice) {
    if (m_mode == GameMode::Number || dice.startTurnSeatIndex != m_currentSeat || m_rolled ||
        dice.diceValue < 1 || dice.diceValue > 6) {
        qCWarning(lcLudo) << "Ignored a roll of" << dice.diceValue << "for seat" << dice.startTurnSeatIndex
                          << "on the turn of seat" << m_currentSeat;
        return false;
    }
    m_rolled = true;
    // The roll answers the request. If the flag stayed set, moveToken would refuse the user's
    // choice of token for the rest of this turn.
    m_asked = false;
    m_diceValue = dice.diceValue;
    if (listener())
        listener()->diceRolled(m_currentSeat, m_diceValue, dice.isSix ? 1 : 0);
    offerTokens();
    return true;
}

// Collects the user's tokens that the current value can move and sets the phase from the result.
// In Classic a 3 with every token in the yard gives an empty list, so the phase is Playing and
// there is nothing to tap until the server's next event.
void OnlineLudoTable::offerTokens() {
    m_selectable.clear();
    if (!isPersonSeat(m_currentSeat)) {
        m_phase = Phase::Playing;
        return;
    }
    for (int token = 0; token < LudoBoard::tokensPerSeat; ++token)
        if (canMove(m_currentSeat, token, m_diceValue))
            m_selectable.push_back(token);
    m_phase = m_selectable.empty() ? Phase::Playing : Phase::AwaitingChoice;
    if (!m_selectable.empty() && listener())
        listener()->tokensSelectable(m_currentSeat, m_selectable);
}

// Decides both what the user is offered and which server moves are accepted, so the two follow one
// rule. The yard is handled here, where a 6 in Classic is the way out; from any other position the
// board decides.
bool OnlineLudoTable::canMove(int seat, int token, int value) const {
    if (m_board.position(seat, token) == LudoBoard::Base)
        return m_mode == GameMode::Classic && value == 6;
    return m_board.canMove(seat, token, value);
}

bool OnlineLudoTable::TokenMoved(const TokenMoveData& move) {
    const int seat = m_currentSeat;
    const int token = move.tokenMove;
    // The roll flag and the token range are tested before canMove because that call reads the
    // board with seat and token, and before the first turn the seat is still -1. The value must
    // match the stored roll: after a 4, a move by 5 is refused.
    if (!m_rolled || m_moved || move.movementValue != m_diceValue || token < 0 ||
        token >= LudoBoard::tokensPerSeat || !canMove(seat, token, move.movementValue)) {
        qCWarning(lcLudo) << "Ignored a move of token" << token << "by" << move.movementValue
                          << "on the turn of seat" << seat;
        return false;
    }
    m_moved = true;
    m_asked = false;
    m_selectable.clear();
    m_phase = Phase::Playing;
    // Read before place overwrites it. A token at 7 with a 4 goes to 11, while a yard token with a
    // 6 goes to 0 and not six cells further.
    const int from = m_board.position(seat, token);
    // Out of the yard a token stands on its start cell.
    const int to = from == LudoBoard::Base ? 0 : from + move.movementValue;
    m_board.place(seat, token, to);
    if (listener()) {
        listener()->tokenStepped(seat, token, to);
        // The same step lies on a different cell for each corner, and a seat's corner depends on
        // the number of players, so the star test needs the board cell and not the step.
        const int cell = LudoBoard::cellOf(LudoBoard::cornerOfSeat(seat, m_join.maxPlayerCount), to);
        listener()->tokenLanded(seat, token, to, LudoBoard::isStar(cell));
        if (to == LudoBoard::home)
            listener()->tokenReachedHome(seat, token);
    }
    // The capture is checked apart from the move: if its seat, token or position does not fit, the
    // capture is skipped and the move still stands.
    const int victim = move.capturedSeatIndex;
    const int victimToken = move.capturedTokenIndex;
    if (move.isCapturedToken && isSeat(victim) && victim != seat && victimToken >= 0 &&
        victimToken < LudoBoard::tokensPerSeat && isPosition(move.killedTokenHomePosition)) {
        // Taken before place, since the listener gets both the position the token is captured from
        // and the one it goes to.
        const int was = m_board.position(victim, victimToken);
        m_board.place(victim, victimToken, move.killedTokenHomePosition);
        if (listener())
            listener()->tokenCaptured(move, was, move.killedTokenHomePosition);
    }
    // The entries are new totals that replace the stored scores, not amounts to add. An entry for
    // a seat outside this game reaches neither m_scores nor the listener.
    std::vector<UpdatedScore> scores;
    for (const UpdatedScore& entry : move.updatedScore)
        if (isSeat(entry.seatIndex)) {
            m_scores[entry.seatIndex] = entry.score;
            scores.push_back(entry);
        }
    if (!scores.empty() && listener())
        listener()->scoresChanged(scores);
    // Only the report is one lower; the field keeps its value. As m_moved lets one move through
    // per turn, a 5 is reported as 4 here once.
    if (m_movesLeft > 0 && listener())
        listener()->movesLeftChanged(m_movesLeft - 1);
    return true;
}

bool OnlineLudoTable::TurnMiss(const TurnMissData& miss) {
    if (!hasGame() || !isSeat(miss.playerSeatIndex) || miss.totalTurnMissCounter < 0) {
        qCWarning(lcLudo) << "Ignored a missed turn of seat" << miss.playerSeatIndex;
        return false;
    }
    m_missed[miss.playerSeatIndex] = miss.totalTurnMissCounter;
    // A miss of the current seat closes its step: the offered tokens go and the phase leaves
    // AwaitingRoll or AwaitingChoice, so a late tap sends nothing.
    if (miss.playerSeatIndex == m_currentSeat) {
        m_selectable.clear();
        m_asked = false;
        m_phase = Phase::Playing;
    }
    // "NUMBER": the missed turn used up its number.
    const int movesLeft = miss.playerSeatIndex == m_currentSeat ? m_movesLeft : 0;
    // Cleared before the listener is called, which is why the count was copied above. A copy of 5
    // is reported as 4, and a copy of 0 is not reported.
    m_movesLeft = 0;
    if (listener()) {
        if (movesLeft > 0)
            listener()->movesLeftChanged(movesLeft - 1);
        listener()->turnMissed(miss.playerSeatIndex, miss.totalTurnMissCounter);
    }
    return true;
}

bool OnlineLudoTable::ExtraTimer(const ExtraTimeData& extra) {
    if (!hasGame() || extra.startTurnSeatIndex != m_currentSeat || extra.remainingTimer < 0) {
        qCWarning(lcLudo) << "Ignored extra time for seat" << extra.startTurnSeatIndex;
        return false;
    }
    // The larger of the two values goes along as the last argument, so it is never below the
    // remaining time: 12 remaining with an extraTimer of 10 gives 12.
    if (listener())
        listener()->extraTimeStarted(m_currentSeat, extra.remainingTimer,
                                     std::max(extra.remainingTimer, m_join.extraTimer));
    return true;
}

bool OnlineLudoTable::LeaveTable(const LeaveTableEventData& leave) {
    if (!hasGame() || !isSeat(leave.playerSeatIndex)) {
        qCWarning(lcLudo) << "Ignored the leave of seat" << leave.playerSeatIndex;
        return false;
    }
    m_left[leave.playerSeatIndex] = true;
    if (listener())
        listener()->playerLeft(leave.playerSeatIndex);
    return true;
}

void OnlineLudoTable::Alert(const QString& message) {
    m_selectable.clear();
    m_clock = 0;
    // Without a game the phase has to stay Idle, because hasGame takes any other phase for a game.
    if (hasGame())
        m_phase = Phase::Finished;
    if (listener())
        listener()->alertShown(message);
}

void OnlineLudoTable::Toast(const QString& message) {
    if (listener())
        listener()->serverToast(message);
}

void OnlineLudoTable::CommonPopup(const PopUpData& popup) {
    if (listener())
        listener()->commonPopupShown(popup);
}

bool OnlineLudoTable::Emoji(const EmojiResponseData& emoji) {
    if (!hasGame() || !isSeat(emoji.seatIndex) || emoji.emoji < 1 || emoji.emoji > emojiCount) {
        qCWarning(lcLudo) << "Ignored emoji" << emoji.emoji << "of seat" << emoji.seatIndex;
        return false;
    }
    // An expected echo and not a bad record, so it returns false without a log line.
    if (emoji.seatIndex == ownSeat())
        return false;
    if (listener())
        listener()->emojiShown(emoji.seatIndex, emoji.emoji);
    return true;
}

bool OnlineLudoTable::ScoreCheck(const ScoreViewResData& score) {
    if (!hasGame() || !isSeat(score.seatIndex) || score.tokenIndex < 0 ||
        score.tokenIndex >= LudoBoard::tokensPerSeat || score.score < 0) {
        qCWarning(lcLudo) << "Ignored a score view of token" << score.tokenIndex << "of seat"
                          << score.seatIndex;
        return false;
    }
    if (listener())
        listener()->tokenScoreShown(score.seatIndex, score.tokenIndex, score.score);
    return true;
}

// Accepts one result per game, as the phase is Finished afterwards. It also fits a table that was
// rejoined after the winner was declared, whose phase is still Playing.
bool OnlineLudoTable::BattleFinish(const BattleFinishData& result) {
    if (!hasGame() || m_phase == Phase::Finished) {
        qCWarning(lcLudo) << "Ignored a result with no game running";
        return false;
    }
    m_phase = Phase::Finished;
    m_selectable.clear();
    m_clock = 0;
    m_result = result;
    // The list is filled again with the players whose seat exists, so the result handed to the
    // listener and m_scores cover the same seats.
    m_result.payload.players.clear();
    for (const AvtarData& player : result.payload.players)
        if (isSeat(player.seatIndex)) {
            m_scores[player.seatIndex] = player.score;
            m_result.payload.players.push_back(player);
        }
    // battleFinished goes out now, and update calls resultShown when this wait has run down.
    m_resultIn = ResultDelay;
    if (listener())
        listener()->battleFinished(m_result);
    return true;
}

// Turns the snapshot into a join record, lets JoinTable reset everything, then lays positions,
// scores and missed turns over the fresh board. Returns false if JoinTable refuses the seats.
bool OnlineLudoTable::Rejoin(const SignUpResponceData& table, const QString& tableId) {
    JoinTableResponseData join;
    for (const PlayerInfo& player : table.playerInfo)
        join.playerInfo.push_back({player.seatIndex, player.userId, player.username, player.avatar});
    join.thisPlayerSeatIndex = table.thisPlayerSeatIndex;
    join.turnTimer = table.turnTimer;
    join.extraTimer = table.extraTimer;
    join.playerMoves = table.playerMoves;
    join.tableId = tableId;
    join.maxPlayerCount = table.numberOfPlayers;
    // The listener is detached during JoinTable, which would otherwise announce the table with its
    // tokens still at the start. It is put back even when the join fails, and joined is sent below
    // once the board is filled.
    LudoTableListener* shown = m_listener;
    m_listener = nullptr;
    const bool joined = JoinTable(join);
    m_listener = shown;
    if (!joined)
        return false;
    for (const PlayerInfo& player : table.playerInfo) {
        if (!isSeat(player.seatIndex))
            continue;
        // A list shorter than the number of tokens, or a value out of range, leaves those tokens
        // where JoinTable put them. Outside Classic a position below 0 is raised to 0, the start
        // cell.
        for (int token = 0; token < LudoBoard::tokensPerSeat && token < int(player.tokenDetails.size());
             ++token)
            if (isPosition(player.tokenDetails[token]))
                m_board.place(player.seatIndex, token,
                              m_mode == GameMode::Classic ? player.tokenDetails[token]
                                                          : std::max(0, player.tokenDetails[token]));
        m_scores[player.seatIndex] = player.score;
        m_missed[player.seatIndex] = std::max(0, player.missedTurnCount);
    }
    if (listener()) {
        listener()->joined(m_join);
        std::vector<UpdatedScore> scores;
        for (int seat = 0; seat < m_join.maxPlayerCount; ++seat) {
            scores.push_back({seat, m_scores[seat]});
            if (m_missed[seat] > 0)
                listener()->turnMissed(seat, m_missed[seat]);
        }
        listener()->scoresChanged(scores);
    }
    // The state picks what is resumed. This has to follow JoinTable, which clears m_awaitingResult
    // and the turn that the handlers below set again.
    if (table.tableState == QStringLiteral("GAME_TIMER_STARTED")) {
        GameTimerStart(table.gameTimer);
    } else if (table.tableState.compare(QStringLiteral("PLAYING"), Qt::CaseInsensitive) == 0) {
        if (m_mode == GameMode::Dice)
            MainTimer(int(table.mainGameTimer));
        const UserTurnDetails& turn = table.userTurnDetails;
        // The roll is replayed only if the turn start was accepted and the dice had already been
        // thrown. Otherwise the user's turn stays at AwaitingRoll.
        if (UserTurnStart({eventName(LudoNumberEventList::USER_TURN_START),
                           turn.currentTurnSeatIndex,
                           turn.diceValue,
                           turn.isExtraTurn,
                           table.movesLeft,
                           {},
                           table.userTurnCount}) &&
            turn.isDiceAnimated && m_mode != GameMode::Number)
            DiceAnimationStarted({turn.currentTurnSeatIndex, turn.diceValue, false, false, -1, table.isSix});
        // Comes after the turn start because ExtraTimer compares the seat with m_currentSeat.
        if (turn.isExtraTime)
            ExtraTimer({turn.currentTurnSeatIndex, turn.diceValue, 0, turn.remainingTimer});
    } else if (table.tableState == QStringLiteral("WINNER_DECLARED")) {
        // The board as it ended, with no turn and no clock: the result record shows the result board.
        m_awaitingResult = true;
    }
    return true;
}

void OnlineLudoTable::update(float deltaTime) {
    // Below 0 means that no result is waiting. The step that takes the value to 0 or less shows
    // the board, and later calls skip this block.
    if (m_resultIn > 0.0f) {
        m_resultIn -= deltaTime;
        if (m_resultIn <= 0.0f && listener())
            listener()->resultShown(m_result);
    }
    if (m_countdown <= 0 && m_clock <= 0)
        return;
    m_tick += deltaTime;
    // One step per whole second, with the rest kept for the next call: a countdown of 3 and a
    // deltaTime of 2.5 from zero leave 1 and a rest of 0.5. A long frame therefore loses no
    // seconds.
    while (m_tick >= 1.0f) {
        m_tick -= 1.0f;
        // The start countdown goes first, and the game clock stands still until it has reached 0.
        if (m_countdown > 0) {
            --m_countdown;
            if (listener())
                listener()->countdown(m_countdown);
        } else if (m_clock > 0) {
            --m_clock;
            if (listener())
                listener()->clockTicked(m_clock);
        }
    }
}

// The phase stays AwaitingRoll until the server answers, so m_asked is what stops a second tap
// from sending a second request.
bool OnlineLudoTable::diceAnimationStart() {
    if (m_phase != Phase::AwaitingRoll || m_asked)
        return false;
    m_asked = true;
    send(eventName(LudoNumberEventList::DICE_ANIMATION_STARTED),
         LudoNumberEventManagerOffline::SendDiceAnimation());
    return true;
}

bool OnlineLudoTable::moveToken(int tokenIndex) {
    // The token must be one that offerTokens listed for this roll. The list stays filled while the
    // request is out, so m_asked has to block repeated taps here too.
    if (m_phase != Phase::AwaitingChoice || m_asked ||
        std::find(m_selectable.begin(), m_selectable.end(), tokenIndex) == m_selectable.end())
        return false;
    m_asked = true;
    send(eventName(LudoNumberEventList::MOVE_TOKEN),
         LudoNumberEventManagerOffline::MoveTokenCoockie(tokenIndex));
    return true;
}

// Empty if the player list has no entry for the user's own seat.
QString OnlineLudoTable::ownUserId() const {
    for (const PlayerInfoData& info : m_join.playerInfo)
        if (info.playerSeatIndex == ownSeat())
            return info.userId;
    return {};
}

bool OnlineLudoTable::sendEmoji(int emoji) {
    if (!hasGame() || emoji < 1 || emoji > emojiCount)
        return false;
    send(eventName(LudoNumberEventList::EMOJI),
         LudoNumberEventManagerOffline::EmojiSendReq(ownUserId(), emoji, m_join.tableId));
    return true;
}

bool OnlineLudoTable::TokenScoreView(int tokenIndex) {
    if (!hasGame() || m_phase == Phase::Finished || tokenIndex < 0 || tokenIndex >= LudoBoard::tokensPerSeat)
        return false;
    send(eventName(LudoNumberEventList::SCORE_CHECK),
         LudoNumberEventManagerOffline::Score(ownUserId(), ownSeat(), tokenIndex));
    return true;
}

// Without a sender the request is dropped silently.
void OnlineLudoTable::send(const QString& event, const QString& json) {
    if (m_sender)
        m_sender(event, json);
}

} // namespace ludo
