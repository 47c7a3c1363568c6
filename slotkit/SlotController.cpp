/*
 * Runs the machine's spins from the press to the payout. start() builds the reels, the full pay
 * table and the random generator; after that RunSlots() lets one spin through at a time, guarded
 * by m_slotsRunned, and starts spinCycle(). That routine turns the reels, asks winController for
 * the result, credits the player and opens input again. For auto and free spins it ends by calling
 * RunSlots() itself, so a series is a chain of routines and not a loop.
 */
#include "slotkit/SlotController.h"

#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RoutineWaits.h"
#include "slotkit/GuiController.h"
#include "slotkit/HoldFeature.h"
#include "slotkit/LinesController.h"
#include "slotkit/Log.h"
#include "slotkit/ParallelTween.h"
#include "slotkit/SlotControls.h"
#include "slotkit/SlotGroupBehavior.h"
#include "slotkit/SlotMenuController.h"
#include "slotkit/SlotPlayer.h"
#include "slotkit/SoundMaster.h"
#include "slotkit/WinController.h"
#include "slotkit/WinSymbolBehavior.h"

#include <cmath>

namespace slotkit {

void SlotController::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("menuController", menuController);
    fields.ref("controls", controls);
    fields.ref("winController", winController);
    fields.refs("slotGroupsBeh", slotGroupsBeh);
    fields.refs("winSymbolBehaviors", winSymbolBehaviors);
    fields.ref("tilePrefab", tilePrefab);
    fields.ref("particlesStars", particlesStars);
    fields.ref("topJumpTarget", topJumpTarget);
    fields.ref("bottomJumpTarget", bottomJumpTarget);
    fields.value("slotsRunned", m_slotsRunned);
    // The cast passes a temporary, so the list gets the number but no way to write to the member.
    fields.value("spinCount", int(m_spinCount));
    fields.value("mainRotateTime", mainRotateTime);
    fields.value("lastWinCoins", m_lastWinCoins);
    fields.value("jackPotType", int(m_jackPotType));
}

void SlotController::start() {
    std::vector<ReelData> reels;
    for (const engine::Ref<SlotGroupBehavior>& reel : slotGroupsBeh) {
        if (!reel)
            continue;
        reels.push_back({reel->symbOrder});
        reel->CreateSlotCylinder(slotIcons, slotTilesCount, tilePrefab.get());
    }
    CreateFullPaytable();
    m_rng = std::make_shared<RNG>(std::move(reels));
    if (winController)
        winController->takeSettings(*this);
    // Input opens only once m_rng exists, since RotateSlots() uses it without a check.
    SetInputActivity(true);
    s_current = this;
}

void SlotController::onDestroy() {
    // Another controller may have started meanwhile and taken s_current; it must then stay.
    if (s_current.get() == this)
        s_current = nullptr;
}

SoundMaster* SlotController::MSound() const {
    return SoundMaster::instance();
}

SlotPlayer* SlotController::MPlayer() const {
    return SlotPlayer::Instance();
}

GuiController* SlotController::MGUI() const {
    return GuiController::instance();
}

// The first match wins, so the order of winSymbolBehaviors decides between prefabs that share a
// tag. Null when none matches.
WinSymbolBehavior* SlotController::GetWinPrefab(const QString& tag) const {
    for (const engine::Ref<WinSymbolBehavior>& prefab : winSymbolBehaviors)
        if (prefab && prefab->winTag.contains(tag))
            return prefab.get();
    return nullptr;
}

void SlotController::play(const engine::AudioClip& clip, float delay, bool loop) const {
    if (SoundMaster* sound = MSound(); sound && clip.isValid())
        sound->playClip(delay, loop, clip);
}

void SlotController::CreateFullPaytable() {
    payTableFull.clear();
    const int reels = int(slotGroupsBeh.size());
    for (const PayLine& source : payTable) {
        PayLine row = source;
        row.ClampLine(reels);
        payTableFull.push_back(row);
        // The wild rows are made from the clamped row and follow it directly in the list.
        if (useWild)
            addWildLines(row, payTableFull);
    }
}

// Every choice of the positions a wild may take (not -1, not the wild, a symbol that allows it, and the
// first symbol only with useWildInFirstPosition) becomes a copy of the row with the wild there.
void SlotController::addWildLines(const PayLine& row, std::vector<PayLine>& list) const {
    std::vector<int> candidates;
    bool firstSeen = false;
    const int reels = std::min(int(slotGroupsBeh.size()), int(row.line.size()));
    for (int i = 0; i < reels; ++i) {
        const int id = row.line[i];
        if (id == -1 || id == wild_id)
            continue;
        // The first symbol is the first entry that is neither -1 nor the wild, wherever it stands,
        // so a wild at the start of the row does not use up this rule.
        if (!firstSeen) {
            firstSeen = true;
            if (!useWildInFirstPosition)
                continue;
        }
        if (id >= 0 && id < int(slotIcons.size()) && slotIcons[id].useWildSubstitute)
            candidates.push_back(i);
    }
    // When the first position is open to wilds, at least one candidate must keep its symbol. Three
    // candidates then give 3 + 3 = 6 choices of one or two wilds. With the first position closed,
    // a row of three such symbols has two candidates, both may change, and there are 3 choices.
    const int most = int(candidates.size()) - (useWildInFirstPosition ? 1 : 0);
    const int combos = 1 << candidates.size();
    std::vector<PayLine> added;
    // Bit c of mask puts a wild at candidates[c]: with candidates 0, 1 and 2, mask 5 changes
    // positions 0 and 2. Mask 0 is the row itself and is left out, so a row without candidates
    // adds nothing. The number of passes doubles with each candidate.
    for (int mask = 1; mask < combos; ++mask) {
        const int chosen = std::popcount(unsigned(mask));
        if (chosen < 1 || chosen > most)
            continue;
        PayLine copy = PayLine::copyOf(row);
        copy.useWildInFirstPosition = useWildInFirstPosition;
        for (std::size_t c = 0; c < candidates.size(); ++c)
            if (mask & (1 << c))
                copy.line[candidates[c]] = wild_id;
        // Duplicates are looked for among this row's own copies, not in the whole table.
        if (!copy.IsEqual(row) && !PayLine::ContainEqualLine(added, copy))
            added.push_back(copy);
    }
    list.insert(list.end(), added.begin(), added.end());
}

void SlotController::SpinPress() {
    // Raised on every press, even one that RunSlots() then ignores because a spin is running.
    SpinPressEvent.invoke();
    RunSlots();
}

void SlotController::RunSlots() {
    if (m_slotsRunned)
        return;
    if (winController) {
        // The last win may still be on show when a new spin is allowed, so its effects and line
        // marks are cleared first.
        winController->WinEffectsShow(false, false);
        winController->WinShowCancel();
        winController->ResetLineWinning();
    }
    if (controls)
        controls->JPWinCancel();
    startRoutine(spinCycle());
}

void SlotController::SetInputActivity(bool activity) {
    m_inputActive = activity;
    if (menuController)
        menuController->SetControlActivity(activity);
    if (controls)
        controls->SetControlActivity(activity);
    // The line choice stays locked while HasFreeSpin() is true, even when the other controls open.
    if (controls && controls->linesController)
        controls->linesController->SetControlActivity(activity && !controls->HasFreeSpin());
}

void SlotController::IncreaseJackPots() {
    if (!controls)
        return;
    for (const auto& [used, type] :
         {std::pair{useMiniJacPot, JackPotType::Mini}, std::pair{useMaxiJacPot, JackPotType::Maxi},
          std::pair{useMegaJacPot, JackPotType::Mega}}) {
        if (!used)
            continue;
        // Const adds jackPotIncValue as coins; otherwise it is a percentage of the pot's start
        // value, not of its present one. A start of 500 with 3 adds 15. In the default rounding
        // mode a half goes to the even number, so 50 with 5 gives 2.5 and adds 2.
        const int add =
            jackPotIncType == JackPotIncType::Const
                ? jackPotIncValue
                : int(std::nearbyint(double(controls->jackPotStart(type)) * jackPotIncValue / 100.0));
        controls->SetJackPotCount(controls->GetJackPotCoins(type) + add, type);
    }
}

void SlotController::RotateSlots(std::function<void()> allStopped) {
    const std::vector<int>& stops = m_rng->GetRandSymbols();
    const std::vector<bool> held =
        controls && controls->UseHold() ? controls->hold->GetHoldReels() : std::vector<bool>{};
    ParallelTween reels;
    for (std::size_t i = 0; i < slotGroupsBeh.size(); ++i) {
        const engine::Ref<SlotGroupBehavior> reel = slotGroupsBeh[i];
        if (!reel)
            continue;
        // A held reel is sent to the position it already has. The others go to the generator's
        // stop, or to 0 when it has none for that index.
        const int stop =
            i < held.size() && held[i] ? reel->CurrOrderPosition : (i < stops.size() ? stops[i] : 0);
        const engine::Ref<SlotController> self(this);
        reels.add([self, reel, stop](TweenSeq::Continue done) {
            // A reel that is gone still reports done, so that the group is not left waiting for
            // it.
            if (!self || !reel)
                return done();
            // The randomizing percentage is passed as a fraction: 20 becomes 0.2.
            reel->NextRotateCylinderEase(self->mainRotateType, self->inRotType, self->outRotType,
                                         self->mainRotateTime, float(self->mainRotateTimeRandomize) / 100.0f,
                                         self->inRotTime, self->outRotTime, self->inRotAngle,
                                         self->outRotAngle, stop, done);
        });
    }
    reels.Start(std::move(allStopped));
}

engine::Routine SlotController::waitPopUps() {
    // The controller is fetched again on each round because it may go away during the wait.
    // Without one the wait ends at once.
    while (MGUI() && !MGUI()->hasNoPopUp())
        co_await engine::WaitForSeconds(0.1f);
}

engine::Routine SlotController::spinCycle() {
    StartSpinEvent.invoke();
    m_jackPotType = JackPotType::None;
    m_jackPotWinCoins = 0;
    m_lastWinCoins = 0;
    m_slotsRunned = true;
    // Kept to tell the first free spin of a run from the later ones: StartFreeGamesEvent is raised
    // only on the change from a normal spin to a free one.
    const bool wasFreeSpin = m_isFreeSpin;
    // A pending free spin is used up by the spin it starts.
    m_isFreeSpin = controls && controls->ApllyFreeSpin();
    if (m_isFreeSpin && !wasFreeSpin)
        StartFreeGamesEvent.invoke();
    // Free spins do not use up the auto spin count.
    if (controls && controls->Auto() && !m_isFreeSpin)
        controls->IncAutoSpinsCounter();
    ++m_spinCount;
    qCInfo(lcSlotKit) << "spin" << m_spinCount;
    SlotPlayer* player = MPlayer();
    if (player)
        player->SetWinCoinsCount(0);
    SetInputActivity(false);
    if (winController)
        winController->HideAllLines();
    if (SoundMaster* sound = MSound())
        sound->stopAllClip(false);
    play(spinSound, 0.0f, true);

    // The flag is shared between the callback and this routine, so it stays valid for whichever of
    // them lasts longer.
    auto stopped = std::make_shared<bool>(false);
    RotateSlots([stopped] { *stopped = true; });
    while (!*stopped)
        co_await engine::WaitForSeconds(0.2f);
    if (SoundMaster* sound = MSound(); sound && spinSound.isValid())
        sound->stopClips(spinSound);

    EndSpinEvent.invoke();
    BeginWinCalcEvent.invoke();
    bool lineWin = false;
    bool scatterWin = false;
    JackPotType jackPot = JackPotType::None;
    bool anyWin = false;
    if (winController) {
        winController->SearchWinSymbols();
        // The pots grow before the payout below reads them, so a jackpot won on this spin includes
        // this spin's increase.
        IncreaseJackPots();
        anyWin = winController->HasAnyWinn(lineWin, scatterWin, jackPot);
    }
    // Without controls the factor 1 leaves the products below unchanged.
    const int lineBet = controls ? controls->LineBet() : 1;
    if (!anyWin) {
        play(looseSound);
        if (player)
            player->AddLevelProgress(loseSpinLevelProgress);
        m_playFreeSpins = controls && controls->autoPlayFreeSpins && controls->FreeSpins() > 0;
        if (m_isFreeSpin && controls && controls->FreeSpins() == 0)
            EndFreeGamesEvent.invoke();
        m_slotsRunned = false;
        // Input stays closed when a free spin is about to be played automatically; the end of this
        // routine starts it.
        SetInputActivity(!m_playFreeSpins);
        if (SoundMaster* sound = MSound())
            sound->playCurrentMusic();
    } else {
        // anyWin can be true only when winController was there to set it, so this branch uses it
        // without a check.
        winController->WinEffectsShow(false, winSymbolParticles);
        co_await waitPopUps();
        if (jackPot != JackPotType::None && controls) {
            const int jackPotCoins = controls->GetJackPotCoins(jackPot);
            if (jackPotCoins > 0) {
                m_jackPotType = jackPot;
                m_jackPotWinCoins = jackPotCoins;
                if (player) {
                    player->SetWinCoinsCount(jackPotCoins);
                    player->AddCoins(engine::Money::fromWhole(jackPotCoins));
                }
                controls->JPWinShow(jackPotCoins, jackPot);
                co_await engine::WaitForSeconds(m_isFreeSpin || controls->Auto() ? 5.0f : 3.0f);
                controls->JPWinCancel();
            }
            // The pot returns to its start value even when it held nothing to pay.
            controls->SetJackPotCount(controls->jackPotStart(jackPot), jackPot);
        }
        // 20 coins with a pay multiplier of 2 make 40; with useLineBetMultiplier and a line bet of
        // 3 they become 120. The jackpot is not multiplied.
        int win = winController->GetWinCoins() * winController->GetPayMultiplier();
        if (useLineBetMultiplier)
            win *= lineBet;
        m_lastWinCoins = m_jackPotWinCoins + win;
        if (player) {
            // The shown count is the sum, but only win is credited here, because the jackpot coins
            // were added above. A jackpot of 500 and a win of 120 show 620 and add 120.
            player->SetWinCoinsCount(m_jackPotWinCoins + win);
            player->AddCoins(engine::Money::fromWhole(win));
        }
        if (win > 0) {
            // A win of at least minWin is announced by a message in place of the coin sound.
            if (player && player->useBigWinCongratulation && win >= player->minWin && MGUI()) {
                co_await waitPopUps();
                MGUI()->showMessage(QString(), QString::number(win), 3.0f, {});
            } else {
                play(winCoinsSound);
            }
        }
        int spins = winController->GetWinSpins() * winController->GetFreeSpinsMultiplier();
        if (useLineBetFreeSpinMultiplier)
            spins *= lineBet;
        if (spins > 0)
            play(winFreeSpinSound, win > 0 || m_jackPotWinCoins > 0 ? 1.5f : 0.0f);
        if (controls) {
            // Added before the test for the end of the free games, so a last free spin that wins
            // more of them keeps the run going. A negative product counts as 0.
            controls->AddFreeSpins(std::max(spins, 0));
            m_playFreeSpins = controls->autoPlayFreeSpins && controls->FreeSpins() > 0;
        }
        if (m_isFreeSpin && controls && controls->FreeSpins() == 0)
            EndFreeGamesEvent.invoke();
        // This is the win controller's scatterWin, not the local flag of the same name.
        if (winController->scatterWin && winController->scatterWin->winEvent)
            winController->scatterWin->winEvent();
        EndWinCalcEvent.invoke();

        co_await waitPopUps();
        if (player)
            player->AddLevelProgress(winSpinLevelProgress);
        winController->StartLineEvents();
        co_await waitPopUps();
        // The spin counts as finished before the winning lines are shown, so a press can start the
        // next one during the show.
        m_slotsRunned = false;
        SetInputActivity(!m_playFreeSpins);
        if (SoundMaster* sound = MSound())
            sound->playCurrentMusic();
        auto shown = std::make_shared<bool>(false);
        // Only the last callback sets shown, so the routine waits below until WinSymbolShow calls
        // it.
        winController->WinSymbolShow(
            winLineFlashing,
            [](const WinData* line) {
                if (line)
                    qCInfo(lcSlotKit).noquote() << "lineWin : " + line->toString();
            },
            {}, {}, [shown] { *shown = true; });
        while (!*shown)
            co_await engine::WaitForSeconds(0.2f);
    }
    co_await waitPopUps();
    // Tested before the restart below, so that auto mode is reset when its count is used up, for
    // example at 10 of 10, and not one spin later.
    if (controls && controls->Auto() && controls->AutoSpinsCounter() >= controls->AutoSpinCount())
        controls->ResetAutoSpinsMode();
    // If a press has already started a spin during the win show, RunSlots() returns at once and no
    // second routine runs beside it.
    if ((controls && controls->Auto()) || m_playFreeSpins)
        RunSlots();
}

} // namespace slotkit
