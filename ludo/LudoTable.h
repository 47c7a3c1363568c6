#pragma once

#include "ludo/DiceRoller.h"
#include "ludo/GameMode.h"
#include "ludo/GameTimeline.h"
#include "ludo/LudoBoard.h"
#include "ludo/LudoRecords.h"
#include "ludo/LudoTableView.h"
#include "ludo/NumberMoves.h"

#include <QString>

#include <array>
#include <vector>

namespace engine {
class RandomSource;
}

namespace ludo {

class LudoPreferences;
class LudoTableListener;

// Settings of the game scene.
struct LudoTableSettings {
    // Seconds of a turn's ring; running out does not pass the turn.
    int turnTimer = 10;
    // "NUMBER": -1 uses all 24 numbers, 0 leaves the first unused.
    int userTurnCountStart = -1;
    // The wait after each step of a move.
    double moveDelay = 0.15;
    // The picture address of the seats and the result rows.
    QString defaultProfile;
};

// One game as the shell starts it.
struct LudoGameSetup {
    GameMode mode = GameMode::Classic;
    // 2 or 4.
    int maxPlayerCount = 2;
    QString userName;
    // All seats are people taking turns on this device; no coins move.
    bool passAndPlay = false;
    // Taken by the shell before the game; the winner's pot is the fee times the seats.
    int entryFee = 0;
};

// The local table: plays a whole Ludo game on the device in place of a table server. Seat 0 is the user,
// seats 1 to 3 are computer players ("Com.1" to "Com.3") or, in pass and play, more people.
//
// Everything runs on game time through update(); every draw (dice, numbers, computer delays and choices)
// comes from the injected random source; the screen follows through the listener and answers with
// diceAnimationStart() and moveToken().
class LudoTable : public LudoTableView {
public:
    LudoTable(engine::RandomSource& random, LudoPreferences& preferences, LudoTableSettings settings = {});
    LudoTable(const LudoTable&) = delete;
    LudoTable& operator=(const LudoTable&) = delete;

    // nullptr for none; the listener must outlive the table or be replaced first.
    void setListener(LudoTableListener* listener);

    // Sets up a game and starts its 5-second countdown; seat 0 begins. False (logged, nothing changed)
    // unless the seat count is 2 or 4.
    bool playerJoinData(const LudoGameSetup& setup);
    // Advances the game by deltaTime seconds of game time.
    void update(float deltaTime);
    // The dice tap of the seat whose turn it is; false (ignored) unless a person's dice waits for it.
    bool diceAnimationStart() override;
    // A token tap; false (ignored) unless the table waits for a choice among tokens that include it.
    bool moveToken(int tokenIndex) override;
    // Stops the game and clears every score.
    void resetGame();

    Phase phase() const override { return m_phase; }
    GameMode mode() const override { return m_mode; }
    int maxPlayer() const { return m_maxPlayer; }
    bool isPassAndPlay() const { return m_passAndPlay; }
    // Seat 0, or any seat in pass and play.
    bool isPersonSeat(int seat) const override { return seat == 0 || m_passAndPlay; }
    // The seat whose turn it is (userStartIndex).
    int currentSeat() const override { return m_userStartIndex; }
    int diceValue() const override { return m_diceValue; }
    int sixCount() const { return m_sixCount; }
    int score(int seat) const override;
    int entryFee() const { return m_entryFee; }
    int winAmount() const { return m_winAmt; }
    // "DICE": seconds left on the game clock.
    int clockSeconds() const { return m_configTime; }
    int winnerId() const { return m_winnerId; }
    const std::vector<int>& selectableTokens() const override { return m_selectable; }
    const LudoBoard& board() const override { return m_board; }
    const NumberMoves& numberMoves() const { return m_numbers; }
    const JoinTableResponseData& joinTableResponse() const override { return m_join; }
    const UserTimeStartData& userTurnStart() const { return m_turn; }
    const TokenMoveData& moveRecord() const { return m_move; }
    const TieBreakerModelData& tieBreaker() const { return m_tieBreaker; }
    const BattleFinishData& battleFinish() const { return m_battleFinish; }
    double gameTime() const { return m_timeline.now(); }

private:
    void countdownStep();
    void beginPlay();
    void startUserTurn();
    bool diceValueGenerate();
    void rollDice();
    void afterRoll();
    void turnChange();
    void awaitChoice(std::vector<int> tokens);
    void botMoveToken();
    void tokenMove(int token);
    void stepToken(int token, int stepsLeft);
    void landToken(int token);
    void afterLanding();
    void changeUserTurn();
    void changeTurnSeatIndex();
    void mainTimer();
    void gameMainTimer();
    void checkWinner();
    void finishBattle(int winner);
    void showResult();

    LudoTableListener& listener() const;
    void refreshScores();
    std::vector<TokenPosition> tokenPositions() const;
    std::vector<PlayerFurthestTokenIndex> furthestTokens() const;

    engine::RandomSource& m_random;
    LudoPreferences& m_preferences;
    LudoTableSettings m_settings;
    LudoTableListener* m_listener{nullptr};

    GameTimeline m_timeline;
    LudoBoard m_board;
    DiceRoller m_dice;
    NumberMoves m_numbers;

    Phase m_phase{Phase::Idle};
    GameMode m_mode{GameMode::Classic};
    int m_maxPlayer{2};
    bool m_passAndPlay{false};
    QString m_userName;
    int m_entryFee{0};
    int m_winAmt{0};

    int m_waitingTimer{0};
    int m_configTime{0};
    int m_userStartIndex{0};
    int m_diceValue{0};
    bool m_isSix{false};
    int m_sixCount{0};
    int m_moveNumberAlltime{0};
    bool m_extraTurnNext{false};
    bool m_captured{false};
    bool m_reachedHome{false};
    std::vector<int> m_selectable;
    std::array<int, LudoBoard::maxSeats> m_scores{};
    int m_winnerId{-1};
    bool m_resultProduced{false};

    JoinTableResponseData m_join;
    UserTimeStartData m_turn;
    TokenMoveData m_move;
    TieBreakerModelData m_tieBreaker;
    BattleFinishData m_battleFinish;
};

} // namespace ludo
