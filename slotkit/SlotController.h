/*
 * Declares one machine's set-up as public fields, its ways into a spin, and the private state that
 * a spin works on. SpinPress and RunSlots are the public entries, the first of them reached from
 * the spin button through SlotControls::Spin_Click. The cycle itself is a private routine, with a
 * second routine for pop-ups and a reel turn that reports its end through a callback. Other code
 * follows a spin through the listeners and the read-only getters, so it can watch the running
 * state without changing it. One static reference, shared by all machines, names the current one.
 */
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Listeners.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "slotkit/EaseAnim.h"
#include "slotkit/PayLine.h"
#include "slotkit/RNG.h"
#include "slotkit/SlotIcon.h"
#include "slotkit/SlotTypes.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
}

namespace slotkit {

class GuiController;
class SlotControls;
class SlotGroupBehavior;
class SlotMenuController;
class SlotPlayer;
class SoundMaster;
class WinController;
class WinSymbolBehavior;

// A kit slot machine: its reels, pay tables and win controller, and the spin cycle: turn the reels to the
// stop positions, search the wins, pay coins and free spins into the purse and the controls, show the wins,
// and chain auto and free spins. A spin takes no bet from the purse.
class SlotController : public engine::Cloneable<SlotController> {
public:
    // Null as long as s_current is empty, so test the result before use. The pointer gives no
    // ownership.
    static SlotController* CurrentSlot() { return s_current.get(); }

    engine::Ref<SlotMenuController> menuController;
    // The two objects refer to each other: SlotControls::slot is the way back, and its button
    // handlers press the spin through it.
    engine::Ref<SlotControls> controls;
    engine::Ref<WinController> winController;
    std::vector<engine::Ref<SlotGroupBehavior>> slotGroupsBeh;
    std::vector<SlotIcon> slotIcons;
    std::vector<engine::Ref<WinSymbolBehavior>> winSymbolBehaviors;
    engine::Ref<engine::GameObject> tilePrefab;
    engine::Ref<engine::GameObject> particlesStars;
    engine::Ref<engine::GameObject> topJumpTarget;
    engine::Ref<engine::GameObject> bottomJumpTarget;

    engine::AudioClip spinSound;
    engine::AudioClip looseSound;
    engine::AudioClip winCoinsSound;
    engine::AudioClip winFreeSpinSound;

    std::vector<PayLine> payTable;
    // A separate list, so expanded rows need not replace those in payTable. addWildLines appends
    // to whichever list it is handed.
    std::vector<PayLine> payTableFull;
    std::vector<ScatterPay> scatterPayTable;
    int scatter_id = -1;
    int wild_id = -1;
    bool useWild = false;
    bool useScatter = false;
    bool useWildInFirstPosition = false;

    EaseAnim inRotType = EaseAnim::EaseOutSine;
    EaseAnim outRotType = EaseAnim::EaseOutBack;
    EaseAnim mainRotateType = EaseAnim::EaseInOutSine;
    float inRotTime = 0.3f;
    float inRotAngle = 7.0f;
    float outRotTime = 0.3f;
    float outRotAngle = 7.0f;
    float mainRotateTime = 5.0f;
    int mainRotateTimeRandomize = 10;
    int slotTilesCount = 30;

    WinLineFlashing winLineFlashing = WinLineFlashing::Sequenced;
    bool winSymbolParticles = true;
    bool useLineBetMultiplier = true;
    bool useLineBetFreeSpinMultiplier = true;

    int jp_symbol_id = -1;
    bool useMiniJacPot = false;
    bool useMaxiJacPot = false;
    bool useMegaJacPot = false;
    // The default counts rise with the tier, 7, 9 and 10, and each tier has its own switch above,
    // so one can be off while another is on.
    int miniJackPotCount = 7;
    int maxiJackPotCount = 9;
    int megaJackPotCount = 10;
    JackPotIncType jackPotIncType = JackPotIncType::Const;
    int jackPotIncValue = 1;

    bool useLineBetProgressMultiplier = true;
    float loseSpinLevelProgress = 0.5f;
    float winSpinLevelProgress = 2.0f;

    // The listeners after this one form start and end pairs around the spin, the win calculation
    // and the free games. None carries arguments, so a listener reads the outcome from getters
    // such as lastWinCoins.
    engine::Listeners<> SpinPressEvent;
    engine::Listeners<> StartSpinEvent;
    engine::Listeners<> EndSpinEvent;
    engine::Listeners<> BeginWinCalcEvent;
    engine::Listeners<> EndWinCalcEvent;
    engine::Listeners<> StartFreeGamesEvent;
    engine::Listeners<> EndFreeGamesEvent;

    void SpinPress();
    // Nothing while a spin runs.
    void RunSlots();
    void SetInputActivity(bool activity);
    void IncreaseJackPots();
    void CreateFullPaytable();
    // Adds the row's wild variants to list, after it.
    void addWildLines(const PayLine& row, std::vector<PayLine>& list) const;
    WinSymbolBehavior* GetWinPrefab(const QString& tag) const;

    SoundMaster* MSound() const;
    SlotPlayer* MPlayer() const;
    GuiController* MGUI() const;

    bool slotsRunned() const { return m_slotsRunned; }
    unsigned spinCount() const { return m_spinCount; }
    JackPotType jackPotType() const { return m_jackPotType; }
    int jackPotWinCoins() const { return m_jackPotWinCoins; }
    // The coins of the last spin's win (lines, scatter and jackpot).
    int lastWinCoins() const { return m_lastWinCoins; }
    bool inputActive() const { return m_inputActive; }

protected:
    void declareFields(engine::FieldList& fields) override;
    void start() override;
    void onDestroy() override;

private:
    // A routine can suspend and resume in a later frame, so members may change between two of its
    // steps.
    engine::Routine spinCycle();
    engine::Routine waitPopUps();
    // Completion is told through allStopped, which is taken by value so that it can be kept after
    // this call returns.
    void RotateSlots(std::function<void()> allStopped);
    void play(const engine::AudioClip& clip, float delay = 0.0f, bool loop = false) const;

    // Being inline, the static has one definition however many files include this header.
    static inline engine::Ref<SlotController> s_current;

    std::shared_ptr<RNG> m_rng;
    // Unsigned, so it wraps to 0 past its largest value instead of overflowing.
    unsigned m_spinCount = 0;
    bool m_slotsRunned = false;
    bool m_playFreeSpins = false;
    bool m_isFreeSpin = false;
    bool m_inputActive = true;
    // None goes with 0 coins, the same pairing that SlotControls::GetJackPotCoins returns.
    JackPotType m_jackPotType = JackPotType::None;
    int m_jackPotWinCoins = 0;
    int m_lastWinCoins = 0;
};

} // namespace slotkit
