/*
 * Turns finished spins of a slot machine into level progress and a periodic chest pop-up. The
 * end-of-spin event just sets a flag; update() waits until the machine reports itself at rest and
 * then runs spinEnded(). That grades the win, counts the spin and lets the static rules, which
 * touch no state, decide what follows.
 */
#include "slotkit/SlotEvents.h"

#include "engine/scene/FieldList.h"
#include "slotkit/DailySpinController.h"
#include "slotkit/GuiController.h"
#include "slotkit/PopUpsController.h"
#include "slotkit/SlotController.h"
#include "slotkit/SlotControls.h"
#include "slotkit/SlotPlayer.h"

namespace slotkit {

SlotEvents::Trigger SlotEvents::afterSpin(int spinsSinceChest, int chestEverySpins, bool autoOrFreeSpins,
                                          bool windowOpen) {
    if (chestEverySpins <= 0 || spinsSinceChest < chestEverySpins || autoOrFreeSpins || windowOpen)
        return Trigger::None;
    return Trigger::Chest;
}

int SlotEvents::progressFor(int winCoins, int progressWin, int bigWin) {
    // Tested from the higher threshold down: with 200 and 1000, a win of 1000 gives 100, 200 gives
    // 50 and 199 none. The winCoins > 0 test denies a loss the 50 even when progressWin is 0.
    if (winCoins >= bigWin)
        return 100;
    return winCoins >= progressWin && winCoins > 0 ? 50 : 0;
}

void SlotEvents::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("slot", slot);
    fields.ref("controls", controls);
    fields.ref("chestGamePrefab", chestGamePrefab);
    fields.ref("dailySpin", dailySpin);
    fields.value("SpinsSinceChest", m_spinsSinceChest);
}

void SlotEvents::start() {
    if (!slot)
        return;
    const engine::Ref<SlotEvents> self(this);
    slot->EndSpinEvent.addListener([self] {
        if (self)
            self->m_spinPending = true;
    });
}

// A spin has finished once the machine is back at rest: after its win, or at once after a loss.
void SlotEvents::update() {
    if (m_spinPending && slot && !slot->slotsRunned()) {
        // Cleared first, so one finished spin is graded once however many frames follow.
        m_spinPending = false;
        spinEnded();
    }
}

void SlotEvents::spinEnded() {
    const int progress = progressFor(slot ? slot->lastWinCoins() : 0, progressWin, bigWin);
    if (progress == 100)
        AddLevelProgress100();
    else if (progress == 50)
        AddLevelProgress50();
    // Counted before the test, so at 10 the tenth spin itself opens the chest. A blocked trigger
    // leaves the count standing, and the next unblocked spin qualifies.
    ++m_spinsSinceChest;
    const bool running = controls && (controls->Auto() || controls->FreeSpins() > 0);
    const GuiController* gui = GuiController::instance();
    if (afterSpin(m_spinsSinceChest, chestEverySpins, running, gui && !gui->hasNoPopUp()) == Trigger::Chest) {
        m_spinsSinceChest = 0;
        ShowChestGame();
    }
}

void SlotEvents::AddLevelProgress50() {
    if (SlotPlayer* purse = SlotPlayer::Instance())
        purse->AddLevelProgress(50.0f);
}

void SlotEvents::AddLevelProgress100() {
    if (SlotPlayer* purse = SlotPlayer::Instance())
        purse->AddLevelProgress(100.0f);
}

void SlotEvents::ShowChestGame() {
    if (GuiController* gui = GuiController::instance())
        gui->showPopUp(chestGamePrefab.get());
}

void SlotEvents::ShowFortuneWheel() {
    if (dailySpin)
        dailySpin->OpenSpinGame();
}

} // namespace slotkit
