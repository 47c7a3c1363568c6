#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

namespace slotkit {

class DailySpinController;
class PopUpsController;
class SlotController;
class SlotControls;

// Scene hooks of the meta-game on a kit machine: level progress for wins, and the chest game every few
// spins once the player is back at the controls.
class SlotEvents : public engine::Cloneable<SlotEvents> {
public:
    engine::Ref<SlotController> slot;
    engine::Ref<SlotControls> controls;
    engine::Ref<PopUpsController> chestGamePrefab;
    engine::Ref<DailySpinController> dailySpin;
    // The chest game comes after this many finished spins; 0 never.
    int chestEverySpins = 10;
    // A win of at least progressWin coins gives 50 level progress, one of at least bigWin 100; smaller
    // wins none, so that a level stays a matter of many spins.
    int progressWin = 200;
    int bigWin = 1000;

    enum class Trigger { None, Chest };
    // What a finished spin triggers: the chest game once spinsSinceChest has reached chestEverySpins, but
    // never while auto or free spins run or a window is open (it waits for the next finished spin then).
    static Trigger afterSpin(int spinsSinceChest, int chestEverySpins, bool autoOrFreeSpins, bool windowOpen);
    // The level progress a win gives.
    static int progressFor(int winCoins, int progressWin, int bigWin);

    void AddLevelProgress50();
    void AddLevelProgress100();
    void ShowChestGame();
    void ShowFortuneWheel();

    int SpinsSinceChest() const { return m_spinsSinceChest; }

protected:
    void declareFields(engine::FieldList& fields) override;
    void start() override;
    void update() override;

private:
    void spinEnded();

    int m_spinsSinceChest = 0;
    bool m_spinPending = false;
};

} // namespace slotkit
