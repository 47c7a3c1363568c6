/*
 * Finds the wins of a spin, totals them and plays their display. SearchWinSymbols() must come
 * first: it has the selected lines look for wins and fills scatterWin, which the totals and counts
 * then read. GetJackPotWin(), also called by HasAnyWinn(), fills jackPotWinSymbols for the
 * display. The display runs on two sequences: m_onceTS plays one pass over lines, jackpot tiles
 * and scatter tiles, and m_contTS repeats such passes until WinShowCancel() or a new show breaks
 * it.
 */
#include "slotkit/WinController.h"

#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "slotkit/LineBehavior.h"
#include "slotkit/LinesController.h"
#include "slotkit/ParallelTween.h"
#include "slotkit/RayCaster.h"
#include "slotkit/SlotController.h"
#include "slotkit/SlotGroupBehavior.h"
#include "slotkit/SlotSymbol.h"
#include "slotkit/TweenExt.h"

#include <algorithm>
#include <map>
#include <memory>

namespace slotkit {

void WinController::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("linesController", linesController);
    fields.refs("slotGroupsBeh", slotGroupsBeh);
    fields.ref("slot", slot);
    fields.value("winLines", [this] { return GetWinLinesCount(); });
    fields.value("scatterWin", [this] { return HasScatterWin(); });
}

// The const is cast away only to store the back reference in slot, from which WinEffectsShow()
// later takes its particles object.
void WinController::takeSettings(const SlotController& from) {
    slot = const_cast<SlotController*>(&from);
    payTable = from.payTableFull;
    scatterPayTable = from.scatterPayTable;
    slotGroupsBeh = from.slotGroupsBeh;
    scatter_id = from.scatter_id;
    useScatter = from.useScatter;
    megaJackPotCount = from.megaJackPotCount;
    maxiJackPotCount = from.maxiJackPotCount;
    miniJackPotCount = from.miniJackPotCount;
    useMegaJackPot = from.useMegaJacPot;
    useMaxiJackPot = from.useMaxiJacPot;
    useMiniJackPot = from.useMiniJacPot;
    jp_symb_id = from.jp_symbol_id;
    winLineFlashing = from.winLineFlashing;
}

// Collects symbols reel by reel in marker order, which GetJackPotWin() uses to settle ties.
// Markers without a symbol are left out, so the list can be shorter than the number of markers.
std::vector<SlotSymbol*> WinController::windowSymbols() const {
    std::vector<SlotSymbol*> tiles;
    for (const engine::Ref<SlotGroupBehavior>& reel : slotGroupsBeh)
        if (reel)
            for (const engine::Ref<RayCaster>& marker : reel->rayCasters)
                if (SlotSymbol* symbol = marker ? marker->GetSymbol() : nullptr)
                    tiles.push_back(symbol);
    return tiles;
}

void WinController::SearchWinSymbols() {
    if (linesController)
        for (const engine::Ref<LineBehavior>& line : linesController->Lines)
            if (line && line->IsSelected)
                line->FindWin(payTable);
    scatterWinSymbols.clear();
    for (SlotSymbol* symbol : windowSymbols())
        if (symbol->IconID == scatter_id)
            scatterWinSymbols.emplace_back(symbol);
    scatterWin.reset();
    // The count must match exactly: a row for 3 scatters does not pay when 4 are in the window.
    // Rows with a count of zero or less are skipped, so a window without scatters wins nothing. If
    // several rows match, the last one stands.
    if (useScatter)
        for (const ScatterPay& row : scatterPayTable)
            if (row.scattersCount > 0 && row.scattersCount == int(scatterWinSymbols.size())) {
                WinData found;
                found.symbols = scatterWinSymbols;
                found.pay = row.pay;
                found.freeSpins = row.freeSpins;
                found.payMult = row.payMult;
                found.freeSpinsMult = row.freeSpinsMult;
                found.winEvent = row.WinEvent;
                scatterWin = std::move(found);
            }
    // Keeps the rule that scatterWinSymbols is filled only when there is a scatter win; the
    // display methods test just the list, not scatterWin.
    if (!scatterWin)
        scatterWinSymbols.clear();
}

JackPotType WinController::GetJackPotWin() {
    if (!useMegaJackPot && !useMaxiJackPot && !useMiniJackPot)
        return JackPotType::None;
    jackPotWinSymbols.clear();
    // Remembers the order in which icons first appear, since the map sorts by id and would lose
    // it.
    std::vector<int> order;
    std::map<int, std::vector<SlotSymbol*>> byId;
    for (SlotSymbol* symbol : windowSymbols()) {
        if (!byId.count(symbol->IconID))
            order.push_back(symbol->IconID);
        byId[symbol->IconID].push_back(symbol);
    }
    int id = jp_symb_id;
    // An id of -1 means whichever icon is most frequent. The strict comparison lets the icon seen
    // first win a tie: for icons 4, 2, 2, 4 both count 2, and 4 is chosen. With no symbols at all
    // the id stays -1, the lookup fails and the result is None.
    if (id == -1) {
        int most = 0;
        for (int candidate : order)
            if (int(byId[candidate].size()) > most) {
                most = int(byId[candidate].size());
                id = candidate;
            }
    }
    const auto tiles = byId.find(id);
    if (tiles == byId.end() || tiles->second.empty())
        return JackPotType::None;
    const int c = int(tiles->second.size());
    // Tiers are tried from the largest down, and reaching the count is enough. With counts of 9, 7
    // and 5 and all tiers in use, 8 tiles give Maxi. A tier whose count is below 1 is ignored, as
    // any number of tiles would reach it.
    JackPotType type = JackPotType::None;
    if (useMegaJackPot && megaJackPotCount >= 1 && c >= megaJackPotCount)
        type = JackPotType::Mega;
    else if (useMaxiJackPot && maxiJackPotCount >= 1 && c >= maxiJackPotCount)
        type = JackPotType::Maxi;
    else if (useMiniJackPot && miniJackPotCount >= 1 && c >= miniJackPotCount)
        type = JackPotType::Mini;
    // Takes all tiles of the icon, including those beyond the tier's count.
    if (type != JackPotType::None)
        for (SlotSymbol* symbol : tiles->second)
            jackPotWinSymbols.emplace_back(symbol);
    return type;
}

// Evaluates all three kinds without stopping at the first win, so each output is set. The jackpot
// call also refreshes jackPotWinSymbols as a side effect.
bool WinController::HasAnyWinn(bool& hasLineWin, bool& hasScatterWin, JackPotType& jackPotType) {
    hasLineWin = GetWinLinesCount() > 0;
    hasScatterWin = HasScatterWin();
    jackPotType = GetJackPotWin();
    return hasLineWin || hasScatterWin || jackPotType != JackPotType::None;
}

// The totals below dereference line->win without testing it, so they rely on IsWinningLine() being
// true only for a line that holds a win.
std::vector<LineBehavior*> WinController::winningLines() const {
    std::vector<LineBehavior*> lines;
    if (linesController)
        for (const engine::Ref<LineBehavior>& line : linesController->Lines)
            if (line && line->IsWinningLine())
                lines.push_back(line.get());
    return lines;
}

// Adds up pays without any multiplier: a scatter pay of 5 and lines paying 10 and 25 give 40.
int WinController::GetWinCoins() const {
    int coins = scatterWin ? scatterWin->pay : 0;
    for (LineBehavior* line : winningLines())
        coins += line->win->pay;
    return coins;
}

// Multipliers are multiplied together, not added: a scatter with 2 and lines with 3 and 1 give 6.
// Starting from 1 makes a spin without wins neutral.
int WinController::GetPayMultiplier() const {
    int multiplier = scatterWin ? scatterWin->payMult : 1;
    for (LineBehavior* line : winningLines())
        multiplier *= line->win->payMult;
    return multiplier;
}

int WinController::GetWinSpins() const {
    int spins = scatterWin ? scatterWin->freeSpins : 0;
    for (LineBehavior* line : winningLines())
        spins += line->win->freeSpins;
    return spins;
}

// Combined as a product in the same way as GetPayMultiplier(), with 1 when nothing has won.
int WinController::GetFreeSpinsMultiplier() const {
    int multiplier = scatterWin ? scatterWin->freeSpinsMult : 1;
    for (LineBehavior* line : winningLines())
        multiplier *= line->win->freeSpinsMult;
    return multiplier;
}

int WinController::GetWinLinesCount() const {
    return int(winningLines().size());
}

// Hides all lines first, so those left visible by an earlier display don't mix with the winners.
// Without flashingLines the winning lines stay hidden and only the particle setting is applied.
void WinController::WinEffectsShow(bool flashingLines, bool showSymbolParticles) {
    HideAllLines();
    const engine::GameObject* particles = slot ? slot->particlesStars.get() : nullptr;
    for (LineBehavior* line : winningLines()) {
        line->ShowWinSymbolsParticles(showSymbolParticles);
        if (flashingLines) {
            line->SetLineVisible(true);
            line->LineFlashing(true);
        }
    }
    if (useScatter)
        for (const engine::Ref<SlotSymbol>& symbol : scatterWinSymbols)
            if (symbol)
                symbol->ShowParticles(showSymbolParticles, particles);
    for (const engine::Ref<SlotSymbol>& symbol : jackPotWinSymbols)
        if (symbol)
            symbol->ShowParticles(showSymbolParticles, particles);
}

// The mode is stored in the member because WinSymbolShowOnce() reads it there, in the first pass
// and in each repeat.
void WinController::WinSymbolShow(WinLineFlashing flashLine, LineWinCallBack lineWinCallBack,
                                  Action scatterWinCallBack, Action jackPotWinCallBack,
                                  Action completeCallBack) {
    winLineFlashing = flashLine;
    WinSymbolShowContinuous(std::move(lineWinCallBack), std::move(scatterWinCallBack),
                            std::move(jackPotWinCallBack), std::move(completeCallBack));
}

// Builds a step that shows all tiles at once and continues when the last tile's delay has run out.
// If the controller is gone when the step begins, it returns without calling next and the sequence
// goes no further.
TweenSeq::Step WinController::tilesStep(std::vector<engine::Ref<SlotSymbol>> tiles, Action callBack) {
    const engine::Ref<WinController> self(this);
    return [self, tiles, callBack](TweenSeq::Continue next) {
        if (!self)
            return;
        // The counter is shared by all copies of done. With 3 tiles it falls to 2, 1 and 0, and
        // only the third call runs callBack and next.
        auto left = std::make_shared<int>(int(tiles.size()));
        auto done = [left, callBack, next] {
            if (--*left > 0)
                return;
            if (callBack)
                callBack();
            next();
        };
        // With no tiles there is no delay to call done, so it is called here to let the sequence
        // continue.
        if (tiles.empty()) {
            *left = 1;
            done();
        }
        for (const engine::Ref<SlotSymbol>& tile : tiles) {
            if (tile)
                tile->ShowWinPrefab(self->winTag);
            // A missing tile still gets a delay, on the controller's own object; without it the
            // counter would not reach zero and the sequence would stall.
            TweenExt::delayAction(tile ? tile->gameObject() : self->gameObject(), self->lineWinShowTime,
                                  done);
        }
    };
}

void WinController::WinSymbolShowOnce(LineWinCallBack lineWinCallBack, Action scatterWinCallBack,
                                      Action jackPotWinCallBack, Action completeCallBack) {
    // Break() stops the old pass and the new handle has its own state, so a late callback from a
    // step still running in the old pass cannot advance the new one.
    m_onceTS.Break();
    m_onceTS = TweenSeq();
    // Raises the member itself, so the minimum of 3 also holds for tilesStep() and for later
    // passes.
    lineWinShowTime = std::max(lineWinShowTime, 3.0f);
    const engine::Ref<WinController> self(this);
    const std::vector<LineBehavior*> lines = winningLines();
    // Plays one line and calls next when it has finished. If the line is gone by then, only the
    // hiding is skipped; the win callback and next still run, so the sequence does not stall.
    auto play = [self, lineWinCallBack](LineBehavior* line, bool showLine, TweenSeq::Continue next) {
        const engine::Ref<LineBehavior> kept(line);
        if (showLine) {
            line->SetLineVisible(true);
            line->LineFlashing(true);
        }
        line->LineWinPlay(self->winTag, self->lineWinShowTime,
                          [kept, showLine, lineWinCallBack, next](const WinData* win) {
                              if (kept && showLine) {
                                  kept->LineFlashing(false);
                                  kept->SetLineVisible(false);
                              }
                              if (lineWinCallBack)
                                  lineWinCallBack(win);
                              next();
                          });
    };
    // Sequenced gives each winning line a step of its own, so three lines make three steps. The
    // other modes put all lines into one step that continues once the parallel run is done, and
    // only All makes the lines themselves visible.
    if (winLineFlashing == WinLineFlashing::Sequenced) {
        for (LineBehavior* line : lines) {
            const engine::Ref<LineBehavior> kept(line);
            m_onceTS.add([kept, play](TweenSeq::Continue next) {
                if (kept)
                    play(kept.get(), true, next);
                else
                    next();
            });
        }
    } else if (!lines.empty()) {
        std::vector<engine::Ref<LineBehavior>> kept(lines.begin(), lines.end());
        const bool showLines = winLineFlashing == WinLineFlashing::All;
        m_onceTS.add([kept, play, showLines](TweenSeq::Continue next) {
            ParallelTween all;
            for (const engine::Ref<LineBehavior>& line : kept)
                if (line)
                    all.add([line, play, showLines](TweenSeq::Continue done) {
                        play(line.get(), showLines, done);
                    });
            all.Start(next);
        });
    }
    // tilesStep() takes the list by value, so a later search that clears the member does not alter
    // a pass already built. Jackpot tiles come before scatter tiles.
    if (!jackPotWinSymbols.empty())
        m_onceTS.add(tilesStep(jackPotWinSymbols, jackPotWinCallBack));
    if (useScatter && !scatterWinSymbols.empty())
        m_onceTS.add(tilesStep(scatterWinSymbols, scatterWinCallBack));
    // completeCallBack may start another pass and replace m_onceTS before next is called. The
    // sequence this step belongs to has then been broken, so that call leads to nothing further.
    m_onceTS.add([completeCallBack](TweenSeq::Continue next) {
        if (completeCallBack)
            completeCallBack();
        next();
    });
    m_onceTS.Start();
}

void WinController::WinSymbolShowContinuous(LineWinCallBack lineWinCallBack, Action scatterWinCallBack,
                                            Action jackPotWinCallBack, Action completeCallBack) {
    // Stops the previous repeat first, so that it cannot begin another round over the new pass.
    m_contTS.Break();
    const engine::Ref<WinController> self(this);
    // The caller's callbacks go to this first pass only; the repeats get empty ones, so each win
    // is reported once.
    WinSymbolShowOnce(std::move(lineWinCallBack), std::move(scatterWinCallBack),
                      std::move(jackPotWinCallBack), [self, completeCallBack] {
                          if (completeCallBack)
                              completeCallBack();
                          // Tested after the callback, which may have destroyed the controller.
                          if (!self)
                              return;
                          self->m_contTS = TweenSeq();
                          self->m_contTS.add([self](TweenSeq::Continue next) {
                              if (!self)
                                  return;
                              self->cancelSymbolWins();
                              // Passing next as the completion action makes a round last as long
                              // as one full pass; the cycle begins the next round when that pass
                              // ends.
                              self->WinSymbolShowOnce({}, {}, {}, next);
                          });
                          self->m_contTS.startCycle();
                      });
}

// Removes what is on display but keeps the symbol lists, because the next round of the cycle shows
// the same tiles again.
void WinController::cancelSymbolWins() {
    if (linesController)
        for (const engine::Ref<LineBehavior>& line : linesController->Lines)
            if (line)
                line->LineWinCancel();
    if (useScatter)
        for (const engine::Ref<SlotSymbol>& symbol : scatterWinSymbols)
            if (symbol)
                symbol->DestroyWinObject();
    for (const engine::Ref<SlotSymbol>& symbol : jackPotWinSymbols)
        if (symbol)
            symbol->DestroyWinObject();
}

// Shows the selected lines whether or not they have won; with flashing false they are visible but
// steady.
void WinController::ShowSelectedLines(bool flashing) {
    if (!linesController)
        return;
    for (const engine::Ref<LineBehavior>& line : linesController->Lines)
        if (line && line->IsSelected) {
            line->SetLineVisible(true);
            line->LineFlashing(flashing);
        }
}

// Covers all lines, selected or not, and ends flashing and burning before hiding them.
void WinController::HideAllLines() {
    if (!linesController)
        return;
    for (const engine::Ref<LineBehavior>& line : linesController->Lines)
        if (line) {
            line->LineFlashing(false);
            line->LineBurn(false, 0.0f, {});
            line->SetLineVisible(false);
        }
}

// Clears the lines' results only; scatterWin stays until the next SearchWinSymbols().
void WinController::ResetLineWinning() {
    if (linesController)
        for (const engine::Ref<LineBehavior>& line : linesController->Lines)
            if (line)
                line->ResetLineWinning();
}

// Breaking m_onceTS drops its remaining steps, including the last one, which would otherwise call
// the completion callback and start the repeat. The symbols are cleaned up after both sequences
// have been stopped.
void WinController::WinShowCancel() {
    m_contTS.Break();
    m_onceTS.Break();
    cancelSymbolWins();
}

// Raises the events of winning lines that have one; the event stored in scatterWin is not raised
// here.
void WinController::StartLineEvents() {
    for (LineBehavior* line : winningLines())
        if (line->win->winEvent)
            line->win->winEvent();
}

// Destroying the handles would not stop a running sequence, so both are broken explicitly.
void WinController::onDestroy() {
    m_contTS.Break();
    m_onceTS.Break();
}

} // namespace slotkit
