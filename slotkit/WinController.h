/*
 * Keeps the rules for judging a stopped window of tiles beside the findings, so that searching,
 * asking for totals and showing are separate calls that meet in this object's fields. The pay
 * tables and the scatter and jackpot settings are the input; the scatter win and the scatter and
 * jackpot tile lists are the result. The totals getters are const and only read, while
 * SearchWinSymbols and GetJackPotWin are not. The show methods take their callbacks by value, and
 * two tween sequences are held as members.
 */
#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "slotkit/PayLine.h"
#include "slotkit/SlotTypes.h"
#include "slotkit/TweenSeq.h"
#include "slotkit/WinData.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace slotkit {

class LineBehavior;
class LinesController;
class SlotController;
class SlotGroupBehavior;
class SlotSymbol;

// After the reels stop: finds the best row on every selected line, the scatter win and a jackpot from
// the tiles under the row markers, and shows them (lines flashing, symbol effects), once or in a loop.
class WinController : public engine::Cloneable<WinController> {
public:
    using LineWinCallBack = std::function<void(const WinData*)>;
    using Action = std::function<void()>;

    engine::Ref<LinesController> linesController;
    QString winTag{QStringLiteral("win")};
    float lineWinShowTime = 3.0f;
    // Empty means no scatter win, which HasScatterWin reports; a win whose pay is 0 still counts
    // as one.
    std::optional<WinData> scatterWin;
    std::vector<PayLine> payTable;
    std::vector<ScatterPay> scatterPayTable;
    std::vector<engine::Ref<SlotSymbol>> scatterWinSymbols;
    std::vector<engine::Ref<SlotSymbol>> jackPotWinSymbols;
    std::vector<engine::Ref<SlotGroupBehavior>> slotGroupsBeh;
    int scatter_id = -1;
    bool useScatter = false;
    // Each count has its own switch below, and all three switches start off.
    int megaJackPotCount = 10;
    int maxiJackPotCount = 9;
    int miniJackPotCount = 7;
    bool useMegaJackPot = false;
    bool useMaxiJackPot = false;
    bool useMiniJackPot = false;
    // -1: the symbol with the most tiles.
    int jp_symb_id = -1;
    WinLineFlashing winLineFlashing = WinLineFlashing::Sequenced;
    engine::Ref<SlotController> slot;

    // Takes the pay tables, reels and jackpot settings from the slot.
    void takeSettings(const SlotController& from);

    void SearchWinSymbols();
    // Gives its details through the three reference parameters beside the returned answer, so the
    // caller must supply variables for them.
    bool HasAnyWinn(bool& hasLineWin, bool& hasScatterWin, JackPotType& jackPotType);
    bool HasScatterWin() const { return scatterWin.has_value(); }
    JackPotType GetJackPotWin();
    int GetWinCoins() const;
    int GetPayMultiplier() const;
    int GetWinSpins() const;
    int GetFreeSpinsMultiplier() const;
    int GetWinLinesCount() const;
    std::vector<LineBehavior*> winningLines() const;

    void WinEffectsShow(bool flashingLines, bool showSymbolParticles);
    void WinSymbolShow(WinLineFlashing flashLine, LineWinCallBack lineWinCallBack, Action scatterWinCallBack,
                       Action jackPotWinCallBack, Action completeCallBack);
    void WinSymbolShowOnce(LineWinCallBack lineWinCallBack, Action scatterWinCallBack,
                           Action jackPotWinCallBack, Action completeCallBack);
    void WinSymbolShowContinuous(LineWinCallBack lineWinCallBack, Action scatterWinCallBack,
                                 Action jackPotWinCallBack, Action completeCallBack);
    void ShowSelectedLines(bool flashing);
    void HideAllLines();
    void ResetLineWinning();
    void WinShowCancel();
    void StartLineEvents();

protected:
    void declareFields(engine::FieldList& fields) override;
    void onDestroy() override;

private:
    // Returns raw pointers, meant for use at once; lists kept for later, as in tilesStep, hold Ref
    // instead.
    std::vector<SlotSymbol*> windowSymbols() const;
    void cancelSymbolWins();
    TweenSeq::Step tilesStep(std::vector<engine::Ref<SlotSymbol>> tiles, Action callBack);

    TweenSeq m_contTS;
    TweenSeq m_onceTS;
};

} // namespace slotkit
