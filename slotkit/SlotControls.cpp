/*
 * Keeps the bet, line, spin and jackpot settings within their limits and passes each change on to
 * listeners and to the text fields. The setters share one path: limit the value, compare it with
 * the member, write it, invoke the event, then redraw through Refresh. Events go out after the
 * member is written, so a listener that reads a getter sees the new value. The start-up routine
 * connects the buttons and the hold feature before it applies the defaults through those same
 * setters. Total bet is never stored but worked out from line bet, lines and hold multiplier, so
 * whatever changes one of these must call raiseTotalBet.
 */
#include "slotkit/SlotControls.h"

#include "engine/platform/PreferenceStore.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RoutineWaits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "slotkit/GuiController.h"
#include "slotkit/HoldFeature.h"
#include "slotkit/LinesController.h"
#include "slotkit/SlotController.h"
#include "slotkit/SpinButtonBehavior.h"

#include <algorithm>

namespace slotkit {

namespace {

// Text fields are optional: a machine without one of them simply shows nothing there.
void setText(const engine::Ref<engine::Text>& text, const QString& value) {
    if (text)
        text->setText(value);
}

// The C locale keeps the output the same on every device and adds no group separators, so 1000
// becomes "1000".
QString coins(int value) {
    return QLocale::c().toString(value);
}

} // namespace

void SlotControls::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("LineBetSumText", LineBetSumText);
    fields.ref("TotalBetSumText", TotalBetSumText);
    fields.ref("LinesCountText", LinesCountText);
    fields.ref("FreeSpinCountText", FreeSpinCountText);
    fields.ref("AutoSpinsCountText", AutoSpinsCountText);
    fields.ref("WinAmountText", WinAmountText);
    fields.ref("MiniJackPotText", MiniJackPotText);
    fields.ref("MaxiJackPotText", MaxiJackPotText);
    fields.ref("MegaJackPotText", MegaJackPotText);
    fields.ref("spinButton", spinButton);
    fields.refs("buttons", buttons);
    fields.ref("autoSpinButton", autoSpinButton);
    fields.ref("hold", hold);
    fields.ref("spinButtonBehavior", spinButtonBehavior);
    fields.ref("slot", slot);
    fields.ref("linesController", linesController);
    fields.ref("jackPotBoard", jackPotBoard);
    fields.ref("miniJackPotWinPrefab", miniJackPotWinPrefab);
    fields.ref("maxiJackPotWinPrefab", maxiJackPotWinPrefab);
    fields.ref("megaJackPotWinPrefab", megaJackPotWinPrefab);
    // Of the values from here on, setUp later sets the bet, the lines, the auto-spin count and the
    // jackpots anew. Free spins, the auto state and its counter keep what they were given.
    fields.value("LineBet", m_lineBet);
    fields.value("SelectedLinesCount", m_selectedLines);
    fields.value("FreeSpins", m_freeSpins);
    fields.value("Auto", m_auto);
    fields.value("AutoSpinsCounter", m_autoSpinsCounter);
    fields.value("AutoSpinCount", m_autoSpinCount);
    fields.value("MiniJackPot", m_miniJackPot);
    fields.value("MaxiJackPot", m_maxiJackPot);
    fields.value("MegaJackPot", m_megaJackPot);
}

void SlotControls::start() {
    startRoutine(setUp());
}

// One frame late, so the lines controller has gathered its lines when the first selection goes out.
engine::Routine SlotControls::setUp() {
    co_await engine::WaitForNextFrame();
    // The handlers below outlive this routine, so they capture a Ref and test it at each call
    // instead of relying on a bare this.
    const engine::Ref<SlotControls> self(this);
    if (spinButtonBehavior) {
        spinButtonBehavior->ClickEvent.addListener([self] {
            if (self)
                self->Spin_Click();
        });
        // AutoSpin_Click is a toggle. Without the test of m_auto, a request to switch on would
        // turn a running auto mode off.
        spinButtonBehavior->TrySetAutoEvent.addListener([self](bool on) {
            if (self && on && !self->m_auto)
                self->AutoSpin_Click();
        });
        ChangeAutoStateEvent.addListener([self](bool on) {
            if (self && self->spinButtonBehavior)
                self->spinButtonBehavior->showAuto(on);
        });
    }
    // A new multiplier changes the total bet while line bet and lines stay the same, so no setter
    // would announce it. The argument is ignored because TotalBet reads the multiplier itself.
    if (hold)
        hold->ChangeBetMultiplierEvent.addListener([self](int) {
            if (self)
                self->raiseTotalBet();
        });
    // Written straight to the members, so loading raises no jackpot event; the texts catch up
    // through Refresh.
    m_miniJackPot = loadJackPot("_tv_slot_minijackpot", miniStart);
    m_maxiJackPot = loadJackPot("_tv_slot_maxijackpot", maxiStart);
    m_megaJackPot = loadJackPot("_tv_slot_megajackpot", megaStart);
    SetLineBet(defLineBet);
    SetSelectedLinesCount(linesController && linesController->selectAllLines ? linesController->LinesCount()
                                                                             : 1,
                          linesController && linesController->burnLinesAtStart);
    SetAutoSpinsCount(defAutoSpins);
    Refresh();
}

// With a line bet of 20 on 5 lines the total is 100, and an active hold with multiplier 2 makes it
// 200. UseHold also guards against a null hold.
int SlotControls::TotalBet() const {
    return m_lineBet * m_selectedLines * (UseHold() ? hold->multiplier() : 1);
}

// A hold that is present but disabled counts as absent, which leaves the multiplier at 1.
bool SlotControls::UseHold() const {
    return hold && hold->isActiveAndEnabled();
}

void SlotControls::Spin_Click() {
    if (slot)
        slot->SpinPress();
}

// A second click ends auto mode without starting a spin. When switching on, the counter is cleared
// and m_auto set before the spin is pressed, so the machine already finds auto mode on with a
// count of 0.
void SlotControls::AutoSpin_Click() {
    if (m_auto) {
        ResetAutoSpinsMode();
        return;
    }
    SetAutoSpinsCounter(0);
    m_auto = true;
    Spin_Click();
    ChangeAutoStateEvent.invoke(true);
}

// The event goes out even if auto mode was off already. The counter keeps its value until
// AutoSpin_Click next clears it.
void SlotControls::ResetAutoSpinsMode() {
    m_auto = false;
    ChangeAutoStateEvent.invoke(false);
}

// Lines and line bet are set one after the other, so listeners can get two total bet events, the
// first still with the old line bet.
void SlotControls::MaxBet_Click() {
    if (linesController)
        SetSelectedLinesCount(linesController->LinesCount(), true);
    SetMaxLineBet();
}

void SlotControls::SetLineBet(int count) {
    // The inner max keeps the upper bound from falling below 1, since std::clamp needs ordered
    // bounds. With maxLineBet 20, a count of 25 gives 20 and a count of 0 gives 1.
    const int value = std::clamp(count, 1, std::max(maxLineBet, 1));
    if (value == m_lineBet)
        return Refresh();
    m_lineBet = value;
    ChangeLineBetEvent.invoke(value);
    raiseTotalBet();
}

void SlotControls::SetSelectedLinesCount(int count, bool burn) {
    // Without a lines controller, or with one that has no lines, the selection stays at 1, so the
    // total bet cannot drop to zero through it.
    const int lines = linesController ? std::max(linesController->LinesCount(), 1) : 1;
    const int value = std::clamp(count, 1, lines);
    const bool changed = value != m_selectedLines;
    m_selectedLines = value;
    // The lines follow the count even when it did not change, so the first call selects them.
    ChangeSelectedLinesEvent.invoke(value, burn);
    if (changed)
        raiseTotalBet();
    else
        Refresh();
}

void SlotControls::SetFreeSpinsCount(int count) {
    // Negative counts end at 0; there is no upper limit here.
    const int value = std::max(count, 0);
    if (value == m_freeSpins)
        return;
    m_freeSpins = value;
    ChangeFreeSpinsEvent.invoke(value);
    Refresh();
}

// Tells the caller whether a free spin was used. From a count of 1 it leaves 0 and returns true,
// and the next call returns false with nothing changed.
bool SlotControls::ApllyFreeSpin() {
    if (!HasFreeSpin())
        return false;
    SetFreeSpinsCount(m_freeSpins - 1);
    return true;
}

void SlotControls::SetAutoSpinsCount(int count) {
    const int value = std::clamp(count, 1, std::max(maxAutoSpins, 1));
    // Stored before the comparison, so the preference is written even when the count stays the
    // same.
    if (saveData)
        storeInt("_tv_slot_autospins", value);
    if (value == m_autoSpinCount)
        return Refresh();
    m_autoSpinCount = value;
    ChangeAutoSpinsEvent.invoke(value);
    Refresh();
}

void SlotControls::SetAutoSpinsCounter(int count) {
    if (count == m_autoSpinsCounter)
        return;
    m_autoSpinsCounter = count;
    // Listeners get progress and target together, for example 3 and 10. The counter itself is not
    // limited to the target.
    ChangeAutoSpinsCounterEvent.invoke(count, m_autoSpinCount);
    Refresh();
}

void SlotControls::SetMiniJackPotCount(int count) {
    SetJackPotCount(count, JackPotType::Mini);
}

void SlotControls::SetMaxiJackPotCount(int count) {
    SetJackPotCount(count, JackPotType::Maxi);
}

void SlotControls::SetMegaJackPotCount(int count) {
    SetJackPotCount(count, JackPotType::Mega);
}

void SlotControls::SetJackPotCount(int count, JackPotType type) {
    // The switch picks the member, key and event of one tier, so the limit, store and notify steps
    // below are written once. Each tier must set all three pointers; None returns before they are
    // used.
    int* amount = nullptr;
    const char* suffix = nullptr;
    const engine::Listeners<int>* event = nullptr;
    switch (type) {
    case JackPotType::Mini:
        amount = &m_miniJackPot, suffix = "_tv_slot_minijackpot", event = &ChangeMiniJackPotEvent;
        break;
    case JackPotType::Maxi:
        amount = &m_maxiJackPot, suffix = "_tv_slot_maxijackpot", event = &ChangeMaxiJackPotEvent;
        break;
    case JackPotType::Mega:
        amount = &m_megaJackPot, suffix = "_tv_slot_megajackpot", event = &ChangeMegaJackPotEvent;
        break;
    case JackPotType::None:
        return;
    }
    // The start amount is the floor, so passing 0 resets a tier: with miniStart 10, a count of 3
    // or 0 gives 10.
    const int value = std::max(count, jackPotStart(type));
    if (saveData)
        storeInt(suffix, value);
    if (value == *amount)
        return;
    *amount = value;
    // Reached only when the amount really changed, so setting the same value again stays silent.
    event->invoke(value);
    Refresh();
}

int SlotControls::GetJackPotCoins(JackPotType type) const {
    switch (type) {
    case JackPotType::Mini:
        return m_miniJackPot;
    case JackPotType::Maxi:
        return m_maxiJackPot;
    case JackPotType::Mega:
        return m_megaJackPot;
    case JackPotType::None:
        // Listing None instead of using a default lets the compiler warn when a new tier lacks a
        // case.
        break;
    }
    return 0;
}

int SlotControls::jackPotStart(JackPotType type) const {
    switch (type) {
    case JackPotType::Mini:
        return miniStart;
    case JackPotType::Maxi:
        return maxiStart;
    case JackPotType::Mega:
        return megaStart;
    case JackPotType::None:
        break;
    }
    return 0;
}

void SlotControls::JPWinShow(int coinsWon, JackPotType type) {
    const engine::GameObject* prefab = type == JackPotType::Mini   ? miniJackPotWinPrefab.get()
                                       : type == JackPotType::Maxi ? maxiJackPotWinPrefab.get()
                                       : type == JackPotType::Mega ? megaJackPotWinPrefab.get()
                                                                   : nullptr;
    if (type == JackPotType::None)
        return;
    // Removes the earlier display first, because m_jackPotWinGO can hold only one and the old
    // object would otherwise stay on the board.
    JPWinCancel();
    if (prefab && jackPotBoard) {
        engine::GameObject* display = engine::Object::instantiate(*prefab, jackPotBoard.get());
        // Switched on explicitly, so a template that is kept inactive still gives a visible copy.
        display->setActive(true);
        m_jackPotWinGO = display;
    }
    // The message does not depend on the board or the template, so the win is still announced when
    // either is absent.
    if (auto* gui = GuiController::instance())
        gui->showMessage(QString(), coins(coinsWon), 5.0f, {});
}

void SlotControls::JPWinCancel() {
    if (m_jackPotWinGO)
        engine::Object::destroy(m_jackPotWinGO.get());
    // Clearing the reference makes a repeated cancel find nothing to destroy.
    m_jackPotWinGO = nullptr;
}

// Redraws from the members and raises no events, so setters and listeners can call it without
// starting another round of changes.
void SlotControls::Refresh() {
    setText(LineBetSumText, coins(m_lineBet));
    setText(TotalBetSumText, coins(TotalBet()));
    setText(LinesCountText, QString::number(m_selectedLines));
    setText(FreeSpinCountText, QString::number(m_freeSpins));
    // In auto mode, 3 spins done out of 10 read "3/10"; otherwise just "10" is shown.
    setText(AutoSpinsCountText, m_auto ? QStringLiteral("%1/%2").arg(m_autoSpinsCounter).arg(m_autoSpinCount)
                                       : QString::number(m_autoSpinCount));
    setText(MiniJackPotText, coins(m_miniJackPot));
    setText(MaxiJackPotText, coins(m_maxiJackPot));
    setText(MegaJackPotText, coins(m_megaJackPot));
}

void SlotControls::SetControlActivity(bool activity) {
    // Pending free spins keep these buttons off even when activity is true. The count is read only
    // at this call, so a later change of free spins needs another call to take effect.
    for (const engine::Ref<engine::Button>& button : buttons)
        if (button)
            button->setInteractable(activity && !HasFreeSpin());
    if (spinButton)
        spinButton->setInteractable(activity);
}

// Call it after the member has changed, since the total is worked out here.
void SlotControls::raiseTotalBet() {
    ChangeTotalBetEvent.invoke(TotalBet());
    Refresh();
}

int SlotControls::loadJackPot(const char* suffix, int start) const {
    const QString key = storePrefix + QLatin1String(suffix);
    if (saveData && engine::PreferenceStore::has(key))
        return std::max(engine::PreferenceStore::getString(key).toInt(), start);
    return start;
}

// Does not look at saveData, so callers must test it first. The number is saved as text, the form
// loadJackPot reads back.
void SlotControls::storeInt(const char* suffix, int value) const {
    engine::PreferenceStore::setString(storePrefix + QLatin1String(suffix), QString::number(value));
    engine::PreferenceStore::save();
}

} // namespace slotkit
