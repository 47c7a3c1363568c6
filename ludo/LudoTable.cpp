/*
 * Plays a Ludo game as a chain of delayed steps on m_timeline: a step changes the state, usually
 * queues its successor and then tells the listener. A turn runs from startUserTurn, which draws
 * the value, through rollDice and afterRoll to turnChange, which picks or offers a token;
 * tokenMove, stepToken and landToken carry out the move, and afterLanding repeats the turn, passes
 * it on or ends the game. A NUMBER turn goes straight to turnChange. playerJoinData has to succeed
 * first, and nothing advances without update.
 */
#include "ludo/LudoTable.h"

#include "engine/platform/RandomSource.h"
#include "ludo/BattleResult.h"
#include "ludo/Log.h"
#include "ludo/LudoPreferences.h"
#include "ludo/LudoRules.h"
#include "ludo/LudoTableListener.h"

#include <algorithm>

namespace ludo {

namespace {

// Play begins 7 s after joining: five steps of 1 s, then the 2 s of the banner.
constexpr int StartCountdown = 5;
constexpr double CountdownStep = 1.0;
// The countdown waits 0.5 s, shrinks away in 0.5 s and the start banner grows in 1 s.
constexpr double StartBannerTime = 2.0;
constexpr double NumberTurnDelay = 1.0;
constexpr double BotRollDelays[] = {1.0, 2.0};
// The dice grows in 0.1 s, rolls 23 frames of 0.01 s and shows its face for 0.1 s.
constexpr double DiceRollTime = 0.1 + 23 * 0.01 + 0.1;
constexpr double TurnChangeDelay = 0.2;
constexpr double LandingWait = 0.5;
constexpr double ExtraTurnDelay = 0.7;
constexpr int GameClockSeconds = 300;
// The early first tick takes the clock from 300 to 299 after 0.1 s, so it reaches 0 after 0.1 +
// 299 * 1.0 = 299.1 s.
constexpr double ClockFirstTick = 0.1;
constexpr double ClockStep = 1.0;
constexpr double TieResultTwoSeats = 10.0;
constexpr double TieResultFourSeats = 25.0;
constexpr double ResultBoardDelay = 1.0;
constexpr int CaptureScore = 5;
constexpr int ThreeSixes = 3;

LudoTableListener& silentListener() {
    static LudoTableListener silent;
    return silent;
}

} // namespace

LudoTable::LudoTable(engine::RandomSource& random, LudoPreferences& preferences, LudoTableSettings settings)
    : m_random(random), m_preferences(preferences), m_settings(std::move(settings)) {}

void LudoTable::setListener(LudoTableListener* listener) {
    m_listener = listener;
}

LudoTableListener& LudoTable::listener() const {
    return m_listener ? *m_listener : silentListener();
}

int LudoTable::score(int seat) const {
    return seat >= 0 && seat < LudoBoard::maxSeats ? m_scores[seat] : 0;
}

bool LudoTable::playerJoinData(const LudoGameSetup& setup) {
    if (setup.maxPlayerCount != 2 && setup.maxPlayerCount != 4) {
        qCWarning(lcLudo) << "LudoTable || a game needs 2 or 4 seats, not" << setup.maxPlayerCount;
        return false;
    }
    // Steps still queued by an earlier game would otherwise run on the new one's state.
    m_timeline.cancelAll();
    m_mode = setup.mode;
    m_maxPlayer = setup.maxPlayerCount;
    m_passAndPlay = setup.passAndPlay;
    m_userName = setup.userName;
    m_entryFee = setup.passAndPlay ? 0 : setup.entryFee;
    // With four seats a fee of 100 makes a pot of 400; in pass and play the fee is 0, and so is
    // the pot.
    m_winAmt = m_entryFee * m_maxPlayer;

    // Path index 0 puts the tokens on their start cells, so outside CLASSIC no six is needed to
    // bring them out.
    m_board.reset(m_maxPlayer, m_mode == GameMode::Classic ? LudoBoard::Base : 0);
    m_dice = DiceRoller();
    m_isSix = false;
    m_sixCount = 0;
    m_diceValue = 0;
    m_extraTurnNext = false;
    m_captured = false;
    m_reachedHome = false;
    m_selectable.clear();
    m_scores.fill(0);
    m_winnerId = -1;
    m_resultProduced = false;
    m_configTime = m_mode == GameMode::Dice ? GameClockSeconds : 0;
    m_move = TokenMoveData();
    m_tieBreaker = TieBreakerModelData();
    m_battleFinish = BattleFinishData();
    // Writes into m_move, so it has to follow both the new record and the cleared scores.
    refreshScores();

    m_turn = UserTimeStartData();
    m_turn.en = QStringLiteral("USER_TURN_START");
    m_turn.startTurnSeatIndex = 0;
    m_userStartIndex = 0;
    m_join = JoinTableResponseData();
    m_numbers = NumberMoves();
    if (m_mode == GameMode::Number) {
        m_numbers.deal(m_random, m_settings.userTurnCountStart);
        m_join.playerMoves = m_numbers.selfPlayerMovesList();
        m_turn.movesLeft = NumberMoves::count;
        m_turn.userTurnCount = m_numbers.userTurnCount();
    }
    for (int seat = 0; seat < m_maxPlayer; ++seat) {
        const QString name = seat == 0 ? m_userName : QStringLiteral("Com.%1").arg(seat);
        m_join.playerInfo.push_back({seat, QString::number(seat), name, m_settings.defaultProfile});
    }
    m_join.thisPlayerSeatIndex = 0;
    m_join.turnTimer = m_settings.turnTimer;
    m_join.maxPlayerCount = m_maxPlayer;

    m_phase = Phase::Countdown;
    m_waitingTimer = StartCountdown;
    // Queued before the listener is called, so a resetGame() made from a callback cancels this
    // step as well.
    m_timeline.after(CountdownStep, [this] { countdownStep(); });

    LudoTableListener& out = listener();
    out.joined(m_join);
    out.scoresChanged(m_move.updatedScore);
    if (m_mode == GameMode::Number)
        out.movesLeftChanged(m_turn.movesLeft);
    out.countdown(m_waitingTimer);
    return true;
}

void LudoTable::update(float deltaTime) {
    m_timeline.advance(deltaTime);
}

bool LudoTable::diceAnimationStart() {
    if (m_phase != Phase::AwaitingRoll)
        return false;
    rollDice();
    return true;
}

bool LudoTable::moveToken(int tokenIndex) {
    if (m_phase != Phase::AwaitingChoice ||
        std::find(m_selectable.begin(), m_selectable.end(), tokenIndex) == m_selectable.end())
        return false;
    tokenMove(tokenIndex);
    return true;
}

void LudoTable::resetGame() {
    m_timeline.cancelAll();
    m_phase = Phase::Idle;
    m_selectable.clear();
    m_scores.fill(0);
    refreshScores();
    listener().scoresChanged(m_move.updatedScore);
}

void LudoTable::countdownStep() {
    --m_waitingTimer;
    if (m_waitingTimer > 0)
        m_timeline.after(CountdownStep, [this] { countdownStep(); });
    else
        m_timeline.after(StartBannerTime, [this] { beginPlay(); });
    listener().countdown(m_waitingTimer);
}

void LudoTable::beginPlay() {
    m_phase = Phase::Playing;
    startUserTurn();
    if (m_mode == GameMode::Dice)
        mainTimer();
}

// Opens a turn for startTurnSeatIndex: the next seat after changeTurnSeatIndex, the same one after
// an extra turn was granted. The value is drawn here, before the dice is rolled for the listener,
// so m_turn already carries the result.
void LudoTable::startUserTurn() {
    m_turn.isExtraTurn = m_extraTurnNext;
    m_extraTurnNext = false;
    m_userStartIndex = m_turn.startTurnSeatIndex;
    m_selectable.clear();
    if (!diceValueGenerate()) {
        qCWarning(lcLudo) << "LudoTable || the numbers are used up; the game ends";
        checkWinner();
        return;
    }
    m_diceValue = m_turn.diceValue;
    m_moveNumberAlltime = m_turn.movesLeft;
    m_turn.tokenPosition = tokenPositions();

    const int seat = m_userStartIndex;
    if (m_mode == GameMode::Number) {
        m_phase = Phase::Playing;
        // rollDice is bypassed in NUMBER, so m_isSix and m_sixCount stay cleared in this mode.
        m_timeline.after(NumberTurnDelay, [this] { turnChange(); });
    } else if (!isPersonSeat(seat)) {
        m_phase = Phase::Playing;
        m_timeline.after(BotRollDelays[m_random.range(0, 2)], [this] { rollDice(); });
    } else {
        // Nothing is queued here: the turn waits for diceAnimationStart(), though in DICE the game
        // clock runs on.
        m_phase = Phase::AwaitingRoll;
    }
    listener().turnStarted(m_turn);
}

bool LudoTable::diceValueGenerate() {
    if (m_mode != GameMode::Number) {
        m_turn.diceValue = m_dice.roll(m_random);
        return true;
    }
    // The extra turn after a capture or a token reaching home takes a free number.
    if (m_turn.isExtraTurn) {
        // The upper bound is exclusive, so this gives 1 to 6; movesLeft and userTurnCount stay as
        // they are.
        m_turn.diceValue = m_random.range(1, 7);
        return true;
    }
    const std::optional<int> number = m_numbers.next(m_userStartIndex, m_maxPlayer);
    if (!number)
        return false;
    m_turn.diceValue = *number;
    m_turn.movesLeft = m_numbers.movesLeft();
    m_turn.userTurnCount = m_numbers.userTurnCount();
    return true;
}

void LudoTable::rollDice() {
    m_phase = Phase::Playing;
    m_isSix = m_diceValue == 6;
    // Counts sixes across a seat's extra turns: rolls of 6, 6 and 4 give 1, 2 and 0.
    m_sixCount = m_isSix ? m_sixCount + 1 : 0;
    m_timeline.after(DiceRollTime, [this] { afterRoll(); });
    listener().diceRolled(m_userStartIndex, m_diceValue, m_sixCount);
}

void LudoTable::afterRoll() {
    // A third six in a row loses the turn without a move. A person's seat passes it here; a
    // computer's does so in turnChange, after the usual delay.
    if (isPersonSeat(m_userStartIndex) && m_sixCount >= ThreeSixes) {
        changeTurnSeatIndex();
        return;
    }
    m_timeline.after(TurnChangeDelay, [this] { turnChange(); });
}

void LudoTable::turnChange() {
    const int seat = m_userStartIndex;
    const int value = m_diceValue;
    if (m_mode == GameMode::Classic && m_board.allInBase(seat) && value != 6) {
        changeTurnSeatIndex();
        return;
    }
    if (!isPersonSeat(seat)) {
        if (m_sixCount >= ThreeSixes)
            changeTurnSeatIndex();
        else
            botMoveToken();
        return;
    }

    std::vector<int> onPath;
    for (int token = 0; token < LudoBoard::tokensPerSeat; ++token)
        if (m_board.canMove(seat, token, value))
            onPath.push_back(token);
    // canMove refuses base tokens, so they are added here by position. With tokens at -1, 10, 53
    // and 56, a six offers the first two, as 53 + 6 would pass 56. The tap is awaited even if one
    // token alone qualifies.
    if (value == 6 && m_board.anyInBase(seat)) {
        std::vector<int> tokens;
        for (int token = 0; token < LudoBoard::tokensPerSeat; ++token)
            if (m_board.position(seat, token) == LudoBoard::Base || m_board.canMove(seat, token, value))
                tokens.push_back(token);
        awaitChoice(std::move(tokens));
    } else if (onPath.empty()) {
        changeTurnSeatIndex();
    } else if (onPath.size() == 1) {
        tokenMove(onPath.front());
    } else {
        awaitChoice(std::move(onPath));
    }
}

// moveToken checks both the phase and the list, so both are set before the listener hears of the
// choice.
void LudoTable::awaitChoice(std::vector<int> tokens) {
    m_phase = Phase::AwaitingChoice;
    m_selectable = std::move(tokens);
    listener().tokensSelectable(m_userStartIndex, m_selectable);
}

// On a six the first base token in token order comes out ahead of any other move; otherwise a
// random movable token goes.
void LudoTable::botMoveToken() {
    const int seat = m_userStartIndex;
    if (m_diceValue == 6) {
        for (int token = 0; token < LudoBoard::tokensPerSeat; ++token) {
            if (m_board.position(seat, token) == LudoBoard::Base) {
                tokenMove(token);
                return;
            }
        }
    }
    std::vector<int> movable;
    for (int token = 0; token < LudoBoard::tokensPerSeat; ++token)
        if (m_board.canMove(seat, token, m_diceValue))
            movable.push_back(token);
    if (movable.empty()) {
        changeTurnSeatIndex();
        return;
    }
    tokenMove(movable[m_random.range(0, int(movable.size()))]);
}

void LudoTable::tokenMove(int token) {
    const int seat = m_userStartIndex;
    m_phase = Phase::Playing;
    m_selectable.clear();
    m_captured = false;
    m_reachedHome = false;

    m_move = TokenMoveData();
    m_move.en = QStringLiteral("MOVE_TOKEN");
    m_move.tokenMove = token;
    m_move.movementValue = m_diceValue;
    // Credited in full before the first step, so a move cut off by the DICE clock has already
    // counted.
    m_scores[seat] += m_diceValue;
    refreshScores();

    // Base is -1, so one step reaches the start cell at 0 whatever the value; a token at 10 with a
    // 3 steps through 11, 12 and 13.
    const int steps = m_board.position(seat, token) == LudoBoard::Base ? 1 : m_diceValue;
    listener().scoresChanged(m_move.updatedScore);
    stepToken(token, steps);
}

// Puts the token on each cell in turn, so the board is up to date between steps. landToken follows
// the last step alone, so cells merely passed capture nothing.
void LudoTable::stepToken(int token, int stepsLeft) {
    const int seat = m_userStartIndex;
    const int position = m_board.position(seat, token) + 1;
    m_board.place(seat, token, position);
    m_timeline.after(m_settings.moveDelay, [this, token, stepsLeft] {
        if (stepsLeft > 1)
            stepToken(token, stepsLeft - 1);
        else
            landToken(token);
    });
    listener().tokenStepped(seat, token, position);
}

void LudoTable::landToken(int token) {
    const int seat = m_userStartIndex;
    const int position = m_board.position(seat, token);
    const LudoBoard::Landing landing = m_board.landing(seat, token);
    m_reachedHome = position == LudoBoard::home;

    int victimFrom = 0;
    const int victimTo = capturedTokenReturn(m_mode);
    if (landing.victimSeat >= 0) {
        // Read before the victim is moved, since this index is also the score it loses. A token
        // caught at 20 costs its seat 20 points, brings the mover 5 and goes to -1 in CLASSIC or 0
        // otherwise.
        victimFrom = m_board.position(landing.victimSeat, landing.victimToken);
        m_board.place(landing.victimSeat, landing.victimToken, victimTo);
        m_scores[seat] += CaptureScore;
        m_scores[landing.victimSeat] -= victimFrom;
        m_captured = true;
        m_move.isCapturedToken = true;
        m_move.capturedSeatIndex = landing.victimSeat;
        m_move.capturedTokenIndex = landing.victimToken;
        m_move.captureTokenDecScore = victimFrom;
        m_move.killedTokenHomePosition = victimTo;
        refreshScores();
    }
    // Taken after a capture, so the victim counts from its new place.
    m_move.playerFurthestTokenIndex = furthestTokens();

    // An extra turn plays a free number, so the user's count of numbers left does not drop.
    const bool showMovesLeft = m_mode == GameMode::Number && seat == 0 && !m_turn.isExtraTurn;
    m_timeline.after(LandingWait, [this] { afterLanding(); });

    LudoTableListener& out = listener();
    out.tokenLanded(seat, token, position, landing.star);
    if (m_reachedHome)
        out.tokenReachedHome(seat, token);
    if (m_captured) {
        out.tokenCaptured(m_move, victimFrom, victimTo);
        out.scoresChanged(m_move.updatedScore);
    }
    if (showMovesLeft)
        out.movesLeftChanged(m_moveNumberAlltime - 1);
}

// Both endings are tested before any extra turn, so outside NUMBER the last token home ends the
// game, and in NUMBER no free turn follows once the numbers are over.
void LudoTable::afterLanding() {
    const int seat = m_userStartIndex;
    if (m_mode != GameMode::Number && m_board.allHome(seat)) {
        finishBattle(seat);
        return;
    }
    if (m_mode == GameMode::Number && m_numbers.isMovesOver()) {
        checkWinner();
        return;
    }
    changeUserTurn();
}

void LudoTable::changeUserTurn() {
    const bool extra = grantsExtraTurn(m_mode, m_isSix, m_captured, m_reachedHome);
    m_captured = false;
    m_reachedHome = false;
    m_move.isCapturedToken = false;
    m_move.capturedSeatIndex = -1;
    m_move.capturedTokenIndex = -1;
    if (!extra) {
        changeTurnSeatIndex();
        return;
    }
    // m_sixCount is left alone on this path, so a chain of sixes keeps counting.
    m_extraTurnNext = true;
    m_timeline.after(ExtraTurnDelay, [this] { startUserTurn(); });
    listener().extraTurn(m_userStartIndex);
}

void LudoTable::changeTurnSeatIndex() {
    m_sixCount = 0;
    m_isSix = false;
    m_dice.endTurnChain();
    // The last seat may have drawn the last number without a token it could move.
    if (m_mode == GameMode::Number && m_numbers.isMovesOver()) {
        checkWinner();
        return;
    }
    const int seat = m_userStartIndex;
    // Four seats go round, 3 back to 0; two seats swap, as 1 - 0 = 1 and 1 - 1 = 0.
    m_turn.startTurnSeatIndex = m_maxPlayer == 4 ? (seat + 1) % 4 : 1 - seat;
    startUserTurn();
}

void LudoTable::mainTimer() {
    m_configTime = GameClockSeconds;
    m_timeline.after(ClockFirstTick, [this] { gameMainTimer(); });
}

void LudoTable::gameMainTimer() {
    --m_configTime;
    if (m_configTime > 0)
        m_timeline.after(ClockStep, [this] { gameMainTimer(); });
    listener().clockTicked(std::max(0, m_configTime));
    if (m_configTime <= 0)
        checkWinner();
}

// Decides by score when the numbers or the clock run out. A second call during the tie-break must
// return, or it would cancel the queued result.
void LudoTable::checkWinner() {
    if (m_resultProduced || m_phase == Phase::TieBreak)
        return;
    // The game stops here: the clock, a move under way and any pending turn.
    m_timeline.cancelAll();
    m_selectable.clear();
    const WinnerDecision decision = decideWinner(m_scores, m_board);
    if (decision.tiedSeats.empty()) {
        finishBattle(decision.winner);
        return;
    }
    m_tieBreaker = decision.tieBreak;
    m_phase = Phase::TieBreak;
    // Settled already, with -1 for a tie, and carried by the queued call; the result follows 10 s
    // later with two seats and 25 s later with four.
    const int winner = decision.winner;
    m_timeline.after(m_maxPlayer == 4 ? TieResultFourSeats : TieResultTwoSeats,
                     [this, winner] { finishBattle(winner); });
    listener().tieBreak(m_tieBreaker, decision.tiedSeats);
}

// Takes a seat, or -1 for a tie. Reached when all tokens of a seat are home, on a clear score lead
// or at the end of a tie-break; the flag lets just the first call through.
void LudoTable::finishBattle(int winner) {
    if (m_resultProduced)
        return;
    m_resultProduced = true;
    // Has to come before showResult is queued, which it would otherwise drop as well.
    m_timeline.cancelAll();
    m_selectable.clear();
    m_winnerId = winner;
    BattleSeats seats;
    seats.seatCount = m_maxPlayer;
    seats.userName = m_userName;
    seats.avatar = m_settings.defaultProfile;
    seats.scores = m_scores;
    m_battleFinish = makeBattleFinish(seats, winner, m_winAmt);
    m_phase = Phase::Finished;
    m_timeline.after(ResultBoardDelay, [this] { showResult(); });
    listener().battleFinished(m_battleFinish);
}

// Settles the battle before telling the listener, which thus finds the preferences as settleBattle
// left them.
void LudoTable::showResult() {
    settleBattle(m_battleFinish, m_winAmt, m_passAndPlay, m_preferences);
    listener().resultShown(m_battleFinish);
}

void LudoTable::refreshScores() {
    m_move.updatedScore.clear();
    for (int seat = 0; seat < LudoBoard::maxSeats; ++seat)
        m_move.updatedScore.push_back({seat, m_scores[seat]});
}

std::vector<TokenPosition> LudoTable::tokenPositions() const {
    std::vector<TokenPosition> positions;
    for (int seat = 0; seat < m_maxPlayer; ++seat) {
        TokenPosition entry{seat, {}};
        for (int token = 0; token < LudoBoard::tokensPerSeat; ++token)
            entry.tokenDetails.push_back(m_board.position(seat, token));
        positions.push_back(std::move(entry));
    }
    return positions;
}

// Gives positions, not token numbers: with tokens at 3, 40, -1 and 12 the seat's entry holds 40.
std::vector<PlayerFurthestTokenIndex> LudoTable::furthestTokens() const {
    std::vector<PlayerFurthestTokenIndex> furthest;
    for (int seat = 0; seat < m_maxPlayer; ++seat)
        furthest.push_back({seat, m_board.position(seat, m_board.furthestToken(seat))});
    return furthest;
}

} // namespace ludo
