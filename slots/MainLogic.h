#pragma once

#include "engine/format/Money.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "slots/BetPerLine.h"
#include "slots/BoardLayout.h"
#include "slots/BoardOutcome.h"
#include "slots/Rtp.h"
#include "slots/RtpBoardCache.h"
#include "slots/SlotBoard.h"
#include "slots/SlotCombinationCalculation.h"
#include "slots/SlotLayout.h"
#include "slots/SymbolAnimation.h"

#include <QSizeF>
#include <QString>

#include <optional>
#include <vector>

namespace slots {

class FreeSpinManager;
class SlotAudioManager;
class SlotSocketIOManager;
class SlotUiManager;

// The instant slot's controller: the bet and the board layout, the spin sequence (reels moving while the
// server decides the win, a board composed for it, the reels stopping on it, the winning lines), each free
// spin, and auto spin. The network component asks it to start a spin and hands it the reply. The server's
// win is what the spin pays and shows, to the cent; a board only comes as near it as the pay table allows.
class MainLogic : public engine::Cloneable<MainLogic> {
public:
    // One row of pictures on the board, one per column.
    struct ImageGroup {
        std::vector<engine::Ref<engine::Image>> images;
        std::vector<engine::Ref<SymbolAnimation>> symbolAnim;
    };

    // Handlers of the scene's controls.
    void setBetsData(int betOperator);
    void setMaxBet();
    void startAutoSpin();
    void stopAutoSpin();
    void quitApplication();
    void moneyRangeAdjust(const QString& text);
    // The next layout that has pay lines, in layout order.
    void nextLayout();

    // The shape of the board; rebuilds the reels, the lines and the bet. Ignored while a spin runs.
    void setLayout(BoardLayout layout);

    // Starts the spin sequence; returns the spin's number, which the replies for it carry back.
    int startSpin();
    // The spin reply, accepted (code 200) or not; a reply for another spin is ignored.
    void spinAccepted(int spin, engine::Money winAmount, const QString& slotId, engine::Money wallet);
    void spinRefused(int spin);
    // Plays one free spin of a series for the amount.
    void FreeSpin(engine::Money amount);
    // The balance of an accepted payout; a free-spin series shows it once its last spin has played.
    void payoutBalance(engine::Money wallet, bool afterFreeSpins);

    void SetSlotID(const QString& id) { currentSlotId = id; }
    QString GetSlotID() const { return currentSlotId; }
    void SetMainBalance(engine::Money balance);
    engine::Money GetMainBalance() const { return MainBalance; }
    void SetMoneyToGive(engine::Money money) { moneyToGive = money; }

    // A spin or its free spins are playing: the controls are blocked.
    bool spinInProgress() const { return m_spinInProgress; }
    int currentSpin() const { return m_spin; }
    const SlotLayout& layout() const;
    const SlotBoard& board() const { return m_board; }
    // The local x of a reel, for the stop-delay marker.
    float reelX(int reel) const;
    void stopAllAnimation();

    // Scene data.
    BoardLayout MyBoardLayout{BoardLayout::Layout3x5};
    std::vector<int> betsData{10, 20, 50, 100, 200};
    int betCounter{0};
    int highestPayout{100};
    float reelMoveDistance{500};
    float spinSpeed{2};
    float stopFallDuration{0.5f};
    float reelStartGap{0.1f};
    float reelStopGap{0.2f};
    int reelSpeedTrigger{0};
    int freeSpinChanceTrigger{2};
    float initialYPos{0};
    int normalSymbolCount{10};
    QSizeF boardSize{700, 420};
    bool animateLine{true};
    std::vector<engine::Sprite> ImageRef;
    engine::Sprite wildIm;
    engine::Sprite scatterIm;

    // The spin's state.
    int row{0};
    int coloumn{0};
    int currentBet{0};
    BetPerLine currentBetPerLine;
    int LinesCount{0};
    // The server's win of the spin, to the cent.
    engine::Money moneyToGive;
    engine::Money basePayout;
    engine::Money correctFreeSPinpayout;
    // What the board on screen pays by its own lines.
    engine::Money FinalPayout;
    std::vector<engine::Money> moneyToGiveCombination;
    engine::Money MainBalance;
    QString currentSlotId;
    bool isFreeSpin{false};
    bool isAutoSpinStarted{false};
    bool reelsHasStopped{true};
    bool boardFound{false};
    SlotCombinationCalculation slotCalulationHelper;
    RtpBoardCache rtpBoardCache;
    std::vector<int> fillLinesIndex;
    std::vector<int> lineSize;

    // Set by the scene.
    engine::Ref<engine::GameObject> reelParent;
    std::vector<engine::Ref<engine::RectTransform>> reels;
    std::vector<ImageGroup> tempImages;
    std::vector<engine::Ref<engine::GameObject>> instantiaedLines;
    float lineXStartPosition{0};
    float lineYStartPosition{0};
    float lineXPointsDistance{0};
    float lineYPointsDistance{0};
    engine::Ref<engine::Button> spinButton;
    engine::Ref<engine::Button> startAutoButton;
    engine::Ref<engine::Button> stopAutoButton;
    engine::Ref<engine::GameObject> disableTouch;
    engine::Ref<engine::InputField> moneyReturnField;
    engine::Ref<engine::Text> betText;
    engine::Ref<engine::Text> betPerLineText;
    engine::Ref<engine::Text> resultSummary;
    engine::Ref<engine::Text> userWalletText;
    engine::Ref<engine::Text> layoutText;
    engine::Ref<SlotSocketIOManager> _SocketManager;
    engine::Ref<SlotUiManager> uiManager;
    engine::Ref<SlotAudioManager> audioManager;
    engine::Ref<FreeSpinManager> freeSpinmanager;

protected:
    void declareFields(engine::FieldList& fields) override;
    void awake() override;

private:
    engine::Routine startSpining(int spin);
    engine::Routine freeSpinRoutine(engine::Money amount);
    engine::Routine StopAllReels();
    engine::Routine composeBoard(Rtp rtp, engine::Money target);
    engine::Routine finishRound();
    engine::Routine startReels();

    void buildBoard();
    void setUpBet();
    void showBet();
    void beginSpin();
    void showBoardOutcome(const BoardOutcome& outcome);
    // The board on screen stands for this part of the server's win: shown as the win, and on a free-spin
    // series added to the shown balance until the server's own balance comes.
    void creditShare(engine::Money share);
    void applyBoardToUI(const SlotBoard& board);
    void showRandomSymbols();
    void fillLines();
    void destroyLines();
    void freeControls();
    void clickSound();

    int m_spin{0};
    bool m_spinInProgress{false};
    // The spin reply: waiting, accepted or refused, for spin m_spin.
    enum class Reply { Waiting, Accepted, Refused };
    Reply m_reply{Reply::Waiting};
    // The bet the spin was sent with: the reply books exactly that.
    int m_spinBet{0};
    BetPerLine m_spinBetPerLine;
    // The part of the server's win the board on screen stands for.
    engine::Money m_shownWin;
    bool m_freeSpinSeries{false};
    std::optional<engine::Money> m_walletAfterFreeSpins;
    std::vector<int> m_reelTweens;
    SlotBoard m_board;
};

} // namespace slots
