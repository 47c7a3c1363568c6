#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Listeners.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "slotkit/SlotTypes.h"

#include <QString>

#include <climits>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

namespace slotkit {

class HoldFeature;
class LinesController;
class SlotController;
class SpinButtonBehavior;

// The player's settings of a kit machine: line bet and lines, free spins, auto spins and the three jackpot
// amounts, with the handlers of its buttons. A spin takes no bet from the purse.
class SlotControls : public engine::Cloneable<SlotControls> {
public:
    int miniStart = 10;
    int maxiStart = 20;
    int megaStart = 1000;
    bool saveData = false;
    int maxLineBet = 20;
    int defLineBet = 20;
    bool autoPlayFreeSpins = true;
    int defAutoSpins = 1;
    int maxAutoSpins = INT_MAX;
    // The key prefix of the stored jackpots and auto-spin count: the scene's name and build index.
    QString storePrefix;

    engine::Ref<engine::Text> LineBetSumText;
    engine::Ref<engine::Text> TotalBetSumText;
    engine::Ref<engine::Text> LinesCountText;
    engine::Ref<engine::Text> FreeSpinCountText;
    engine::Ref<engine::Text> AutoSpinsCountText;
    engine::Ref<engine::Text> WinAmountText;
    engine::Ref<engine::Text> MiniJackPotText;
    engine::Ref<engine::Text> MaxiJackPotText;
    engine::Ref<engine::Text> MegaJackPotText;
    engine::Ref<engine::Button> spinButton;
    // The other buttons of the controls, switched with the machine's input.
    std::vector<engine::Ref<engine::Button>> buttons;
    engine::Ref<engine::Button> autoSpinButton;
    engine::Ref<HoldFeature> hold;
    engine::Ref<SpinButtonBehavior> spinButtonBehavior;
    engine::Ref<SlotController> slot;
    engine::Ref<LinesController> linesController;
    // The jackpot board, under which a won tier's display template is shown, and the templates.
    engine::Ref<engine::GameObject> jackPotBoard;
    engine::Ref<engine::GameObject> miniJackPotWinPrefab;
    engine::Ref<engine::GameObject> maxiJackPotWinPrefab;
    engine::Ref<engine::GameObject> megaJackPotWinPrefab;

    engine::Listeners<int> ChangeMiniJackPotEvent;
    engine::Listeners<int> ChangeMaxiJackPotEvent;
    engine::Listeners<int> ChangeMegaJackPotEvent;
    engine::Listeners<int> ChangeTotalBetEvent;
    engine::Listeners<int> ChangeLineBetEvent;
    engine::Listeners<int, bool> ChangeSelectedLinesEvent;
    engine::Listeners<int> ChangeFreeSpinsEvent;
    engine::Listeners<int> ChangeAutoSpinsEvent;
    engine::Listeners<int, int> ChangeAutoSpinsCounterEvent;
    engine::Listeners<bool> ChangeAutoStateEvent;

    int LineBet() const { return m_lineBet; }
    int SelectedLinesCount() const { return m_selectedLines; }
    int FreeSpins() const { return m_freeSpins; }
    bool Auto() const { return m_auto; }
    int AutoSpinsCounter() const { return m_autoSpinsCounter; }
    int AutoSpinCount() const { return m_autoSpinCount; }
    int MiniJackPot() const { return m_miniJackPot; }
    int MaxiJackPot() const { return m_maxiJackPot; }
    int MegaJackPot() const { return m_megaJackPot; }
    int TotalBet() const;
    bool HasFreeSpin() const { return m_freeSpins > 0; }
    bool UseHold() const;

    void Spin_Click();
    void AutoSpin_Click();
    void MaxBet_Click();
    void LinesPlus_Click() { AddSelectedLinesCount(1, true); }
    void LinesMinus_Click() { AddSelectedLinesCount(-1, true); }
    void LineBetPlus_Click() { AddLineBet(1); }
    void LineBetMinus_Click() { AddLineBet(-1); }
    void AutoSpinPlus_Click() { AddAutoSpins(1); }
    void AutoSpinMinus_Click() { AddAutoSpins(-1); }

    // Line bet within 1 .. maxLineBet.
    void SetLineBet(int count);
    void AddLineBet(int count) { SetLineBet(m_lineBet + count); }
    void SetMaxLineBet() { SetLineBet(maxLineBet); }
    void SetSelectedLinesCount(int count, bool burn);
    void AddSelectedLinesCount(int count, bool burn) { SetSelectedLinesCount(m_selectedLines + count, burn); }
    void SetFreeSpinsCount(int count);
    void AddFreeSpins(int count) { SetFreeSpinsCount(m_freeSpins + count); }
    // Uses up one free spin, when there is one.
    bool ApllyFreeSpin();
    // Within 1 .. maxAutoSpins.
    void SetAutoSpinsCount(int count);
    void AddAutoSpins(int count) { SetAutoSpinsCount(m_autoSpinCount + count); }
    void IncAutoSpinsCounter() { SetAutoSpinsCounter(m_autoSpinsCounter + 1); }
    void SetAutoSpinsCounter(int count);
    void ResetAutoSpinsMode();

    // Each at least its start amount.
    void SetMiniJackPotCount(int count);
    void SetMaxiJackPotCount(int count);
    void SetMegaJackPotCount(int count);
    void SetJackPotCount(int count, JackPotType type);
    int GetJackPotCoins(JackPotType type) const;
    int jackPotStart(JackPotType type) const;
    void JPWinShow(int coins, JackPotType type);
    void JPWinCancel();

    // The buttons take activity; the spin button stays on while free spins are pending.
    void SetControlActivity(bool activity);
    void Refresh();

protected:
    void declareFields(engine::FieldList& fields) override;
    void start() override;

private:
    engine::Routine setUp();
    int loadJackPot(const char* suffix, int start) const;
    void storeInt(const char* suffix, int value) const;
    void raiseTotalBet();

    int m_lineBet = 1;
    int m_selectedLines = 1;
    int m_freeSpins = 0;
    bool m_auto = false;
    int m_autoSpinsCounter = 0;
    int m_autoSpinCount = 1;
    int m_miniJackPot = 0;
    int m_maxiJackPot = 0;
    int m_megaJackPot = 0;
    engine::Ref<engine::GameObject> m_jackPotWinGO;
};

} // namespace slotkit
