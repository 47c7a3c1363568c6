#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "ludo/LudoTableListener.h"
#include "ludo/LudoTableView.h"

#include <QString>

#include <array>
#include <functional>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace ludo {

class CommonPopupOffline;
class EmojiHandlerOffline;
class LudoNumberTostMessageOffline;
class LudoNumberPlayerControlOffline;
class SocketNumberEventReceiverOffline;

// The game screen: draws what the table decides (seats, countdown, turns, dice, token moves, scores, the
// clock or the number strip, banners, the result board) and passes the player's taps back to it.
class LudoNumberGsNewOffline : public engine::Cloneable<LudoNumberGsNewOffline>, public LudoTableListener {
public:
    // One row of the result board.
    struct ResultRow {
        engine::Ref<engine::GameObject> row;
        engine::Ref<engine::Text> userName;
        engine::Ref<engine::Text> score;
        engine::Ref<engine::Text> winAmount;
        engine::Ref<engine::GameObject> crown;
        engine::Ref<engine::Image> boxImage;
    };

    // The pixel size of one board square; the board is 15 squares wide.
    static constexpr float cellPixels = 42.0f;

    // The screen position of a seat (a two-seat game puts seat 1 opposite the user), and back: -1 for a
    // position without a seat.
    int positionOfSeat(int seat) const;

    // Taps.
    void onDiceTap(int position);
    void onTokenTap(int position, int token);
    void OnClickBackBtn();
    void ExitNoBtn();
    void ExitYesBtn();
    void LeaveNoBtn();
    void LeaveTable();
    void QuitButton();
    void Help();
    void HelpCloseBtn();
    // The tie-break winner's banner: grows in, stays 4 s, shrinks away.
    void ShowExtraScoreAnim(const QString& userName);

    // LudoTableListener
    void joined(const JoinTableResponseData& join) override;
    void countdown(int secondsLeft) override;
    void turnStarted(const UserTimeStartData& turn) override;
    void diceRolled(int seat, int value, int sixCount) override;
    void tokensSelectable(int seat, const std::vector<int>& tokens) override;
    void tokenStepped(int seat, int token, int position) override;
    void tokenLanded(int seat, int token, int position, bool star) override;
    void tokenReachedHome(int seat, int token) override;
    void tokenCaptured(const TokenMoveData& move, int fromPosition, int toPosition) override;
    void scoresChanged(const std::vector<UpdatedScore>& scores) override;
    void movesLeftChanged(int movesLeft) override;
    void extraTurn(int seat) override;
    void clockTicked(int secondsLeft) override;
    void tieBreak(const TieBreakerModelData& tie, const std::vector<int>& tiedSeats) override;
    void battleFinished(const BattleFinishData& result) override;
    void resultShown(const BattleFinishData& result) override;
    void turnMissed(int seat, int totalTurnMissCounter) override;
    void extraTimeStarted(int seat, int remainingSeconds, int totalSeconds) override;
    void playerLeft(int seat) override;
    void alertShown(const QString& message) override;
    void serverToast(const QString& message) override;
    void emojiShown(int seat, int emoji) override;
    void tokenScoreShown(int seat, int token, int score) override;
    void commonPopupShown(const PopUpData& popup) override;
    // Runs the operation a server popup's button names; false for a name the screen does not have.
    bool PopupButtonMethod(const QString& method);

    engine::Ref<SocketNumberEventReceiverOffline> table;
    std::array<engine::Ref<LudoNumberPlayerControlOffline>, 4> ludoNumberPlayerControl;
    engine::Ref<engine::GameObject> board;
    engine::Ref<engine::GameObject> tokenParent;
    engine::Ref<engine::GameObject> timerCountScreen;
    engine::Ref<engine::Text> timerMessageText;
    engine::Ref<engine::GameObject> startPanel;
    engine::Ref<engine::GameObject> extraMove;
    engine::Ref<engine::GameObject> lastMove;
    std::vector<engine::Ref<engine::GameObject>> sixMarks;
    engine::Ref<engine::GameObject> gameClock;
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::GameObject> movesLeftBox;
    engine::Ref<engine::Text> moveText;
    engine::Ref<engine::GameObject> numberStrip;
    std::vector<engine::Ref<engine::GameObject>> numberListObjects;
    engine::Ref<engine::GameObject> extraScore;
    engine::Ref<engine::Text> extraScoreText;
    engine::Ref<engine::GameObject> waitPanel;
    engine::Ref<engine::GameObject> winPanel;
    engine::Ref<engine::GameObject> youWin;
    engine::Ref<engine::GameObject> youLose;
    engine::Ref<engine::GameObject> gameTie;
    std::vector<ResultRow> resultRows;
    engine::Ref<engine::GameObject> settingPanel;
    // Opens the exit question; off during the start countdown.
    engine::Ref<engine::Button> settingBtn;
    engine::Ref<engine::GameObject> leavePanel;
    engine::Ref<engine::GameObject> helpPanel;
    engine::Ref<engine::GameObject> helpPanelContant;
    engine::Ref<engine::Text> modeText;
    // The server's alert: the game stops and the player can only leave.
    engine::Ref<engine::GameObject> alertPanel;
    engine::Ref<engine::Text> alertText;
    engine::Ref<EmojiHandlerOffline> emojiHandler;
    engine::Ref<CommonPopupOffline> commonPopup;
    engine::Ref<LudoNumberTostMessageOffline> tostMessage;

    // The shell's leave (the leave confirmation) and exit (the result board's button).
    std::function<void()> onLeave;
    std::function<void()> onExit;

protected:
    void declareFields(engine::FieldList& fields) override;
    void update() override;

private:
    // Once every tied seat's line is drawn: the winner's line blinks and its banner shows; a tie shows none.
    void tieLinesDrawn(int winnerSeat);
    // The table shown: the local one, or the online one during an online game.
    LudoTableView* game() const;
    LudoNumberPlayerControlOffline* player(int position) const;
    engine::GameObject* token(int seat, int token) const;
    QPointF tokenPlace(int seat, int token) const;
    void placeToken(int seat, int token, bool animate);
    // Lays out every cell's tokens side by side and in drawing order (CockieManage).
    void cockieManage();
    void clearHighlights();
    void hideAwayPopups();
    void hideTurnDisplays();
    void showNumberStrip(int userTurnCount);

    int m_seatCount{0};
    int m_ownSeat{0};
    bool m_number{false};
    bool m_classic{false};
    float m_ringLeft{0.0f};
    float m_ringTotal{0.0f};
    int m_ringPosition{-1};
    int m_rollingPosition{-1};
    float m_rollLeft{0.0f};
    int m_rollValue{0};
    std::vector<int> m_numbers;
    // Score views asked so far: only the newest one's popup times out.
    int m_scoreViews{0};
};

} // namespace ludo
