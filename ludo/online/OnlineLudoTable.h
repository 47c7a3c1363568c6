#pragma once

#include "ludo/LudoBoard.h"
#include "ludo/LudoRecords.h"
#include "ludo/LudoTableView.h"
#include "ludo/online/LudoOnlineRecords.h"

#include <QString>

#include <array>
#include <functional>
#include <vector>

namespace ludo {

class LudoTableListener;

// The table of an online game: it keeps what the table server said (seats, turn, dice, token positions,
// scores, result) and tells the screen through the listener, as the local table does; it never decides a
// move. The user's taps go out as requests, one per turn step; the server's answer moves the token.
// A server record that does not fit the game on screen (a seat that is not there, a roll for another
// turn, a move nobody rolled for) is logged and ignored. In "NUMBER" the turn start carries the turn's
// number and no dice rolls; in "CLASSIC" the tokens start in the yard and a six takes one out.
class OnlineLudoTable : public LudoTableView {
public:
    // Sends an event with its JSON text to the table server.
    using Sender = std::function<void(const QString& event, const QString& json)>;

    // nullptr for none; the listener must outlive the table or be replaced first.
    void setListener(LudoTableListener* listener) { m_listener = listener; }
    void setSender(Sender sender) { m_sender = std::move(sender); }
    // The mode the next game is played in (the one the sign-up names).
    void setMode(GameMode mode) { m_mode = mode; }

    // The server's events.
    bool JoinTable(const JoinTableResponseData& join);
    void GameTimerStart(int waitingTimer);
    void MainTimer(int waitingTimer);
    bool UserTurnStart(const UserTimeStartData& turn);
    bool DiceAnimationStarted(const DiceAnimationData& dice);
    bool TokenMoved(const TokenMoveData& move);
    bool TurnMiss(const TurnMissData& miss);
    bool ExtraTimer(const ExtraTimeData& extra);
    bool LeaveTable(const LeaveTableEventData& leave);
    void Alert(const QString& message);
    void Toast(const QString& message);
    // Another player's emoji: shown on that player's seat. The user's own comes back too and is ignored
    // (it showed when it was sent).
    bool Emoji(const EmojiResponseData& emoji);
    void CommonPopup(const PopUpData& popup);
    // The score of one of the user's tokens, asked by TokenScoreView.
    bool ScoreCheck(const ScoreViewResData& score);
    bool BattleFinish(const BattleFinishData& result);
    // The reply to a reconnection that can go on: the whole table as the server has it.
    bool Rejoin(const SignUpResponceData& table, const QString& tableId);

    // Runs the start countdown, the game clock and the wait before the result board on real seconds.
    void update(float deltaTime);

    bool hasGame() const { return m_phase != Phase::Idle; }
    int ownSeat() const { return m_join.thisPlayerSeatIndex; }
    int missedTurns(int seat) const;

    // LudoTableView
    Phase phase() const override { return m_phase; }
    GameMode mode() const override { return m_mode; }
    bool isPersonSeat(int seat) const override { return seat == ownSeat(); }
    int currentSeat() const override { return m_currentSeat; }
    int diceValue() const override { return m_diceValue; }
    int score(int seat) const override;
    const std::vector<int>& selectableTokens() const override { return m_selectable; }
    const LudoBoard& board() const override { return m_board; }
    const JoinTableResponseData& joinTableResponse() const override { return m_join; }
    // Asks the server to roll for the user's turn.
    bool diceAnimationStart() override;
    // Asks the server to move one of the user's tokens that can move the rolled value.
    bool moveToken(int tokenIndex) override;
    // Sends the user's emoji 1 to emojiCount to the table; false with no game.
    bool sendEmoji(int emoji);
    // Asks the server for the score of one of the user's tokens; false with no game running.
    bool TokenScoreView(int tokenIndex);
    static constexpr int emojiCount = 6;

private:
    bool isSeat(int seat) const { return seat >= 0 && seat < m_join.maxPlayerCount; }
    void send(const QString& event, const QString& json);
    void offerTokens();
    bool canMove(int seat, int token, int value) const;
    QString ownUserId() const;
    LudoTableListener* listener() const { return m_listener; }

    LudoTableListener* m_listener{nullptr};
    Sender m_sender;

    Phase m_phase{Phase::Idle};
    GameMode m_mode{GameMode::Dice};
    JoinTableResponseData m_join;
    LudoBoard m_board;
    std::array<int, LudoBoard::maxSeats> m_scores{};
    std::array<int, LudoBoard::maxSeats> m_missed{};
    std::array<bool, LudoBoard::maxSeats> m_left{};
    int m_currentSeat{-1};
    int m_diceValue{0};
    // "NUMBER": the moves left of the user's current normal turn, 0 on any other turn.
    int m_movesLeft{0};
    // The current turn has its roll, and its move.
    bool m_rolled{false};
    bool m_moved{false};
    // A request of the user's current turn step is out.
    bool m_asked{false};
    std::vector<int> m_selectable;

    int m_countdown{0};
    int m_clock{0};
    float m_tick{0.0f};
    float m_resultIn{-1.0f};
    // Rejoined after the winner was declared: only the result may follow.
    bool m_awaitingResult{false};
    BattleFinishData m_result;
};

} // namespace ludo
