/*
 * Finds the win on one pay line and shows it. After InitStart has tied the line to its controller
 * and renderer, FindWin compares the symbols under the markers with the pay table and stores the
 * best match in win. The flashing text, the particles and LineWinPlay all read that one value, so
 * FindWin has to run before them. Selecting and burning are passed on to the button and the
 * renderer, either of which may be absent.
 */
#include "slotkit/LineBehavior.h"

#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"
#include "slotkit/LineButtonBehavior.h"
#include "slotkit/LinesController.h"
#include "slotkit/RayCaster.h"
#include "slotkit/SlotController.h"
#include "slotkit/SlotLineRenderer.h"
#include "slotkit/SlotSymbol.h"
#include "slotkit/TweenExt.h"

#include <memory>

namespace slotkit {

void LineBehavior::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.refs("rayCasters", rayCasters);
    fields.ref("linesController", linesController);
    fields.ref("winText", winText);
    fields.ref("sLR", sLR);
    fields.ref("slot", slot);
    fields.ref("LineButton", LineButton);
    fields.value("number", number);
    fields.value("IsSelected", IsSelected);
    fields.value("WonCoins", [this] { return WonCoins(); });
    fields.value("IsWinningLine", [this] { return IsWinningLine(); });
}

// Meant to run once per line: each call adds another click listener and, with a template, another
// renderer copy.
void LineBehavior::InitStart(SlotController* slotController, LinesController* controller,
                             const SlotLineRenderer* lineRendererTemplate) {
    slot = slotController;
    linesController = controller;
    if (LineButton) {
        const engine::Ref<LineBehavior> self(this);
        LineButton->clickEvent.addListener([self](LineButtonBehavior*) {
            if (self && self->linesController)
                self->linesController->LineButton_Click(self.get());
        });
    }
    if (!lineRendererTemplate)
        return;
    engine::GameObject* copy = engine::Object::instantiate(*lineRendererTemplate->gameObject(), gameObject());
    copy->transform()->setLocalScale(QVector3D(1, 1, 1));
    if (auto* place = copy->rectTransform())
        place->setAnchoredPosition(QVector2D());
    copy->setActive(true);
    sLR = copy->getComponent<SlotLineRenderer>();
    if (sLR)
        sLR->Create(controller, this);
}

void LineBehavior::Select(bool burn, float burnDelay) {
    IsSelected = true;
    if (LineButton)
        LineButton->Refresh(true);
    LineBurn(burn, burnDelay, {});
    ChangeSelectionEvent.invoke(true);
}

void LineBehavior::DeSelect() {
    IsSelected = false;
    if (LineButton)
        LineButton->Refresh(false);
    LineBurn(false, 0.0f, {});
    ChangeSelectionEvent.invoke(false);
}

// Without a renderer there is nothing to wait for, so the callback runs before this returns.
void LineBehavior::LineBurn(bool burn, float burnDelay, std::function<void()> completeCallBack) {
    if (sLR)
        sLR->LineBurn(burn, burnDelay, std::move(completeCallBack));
    else if (completeCallBack)
        completeCallBack();
}

void LineBehavior::LineFlashing(bool flashing) {
    if (sLR)
        sLR->LineFlashing(flashing);
    // A win of free spins alone has pay 0 and so shows no text.
    const bool show = flashing && linesController && linesController->showWinText && WonCoins() >= 1;
    // The text is made at the first win that needs it, then only switched on and off, so its place
    // is worked out once.
    if (show && !winText && linesController->winTextPrefab && !rayCasters.empty()) {
        engine::GameObject* copy =
            engine::Object::instantiate(*linesController->winTextPrefab->gameObject(), gameObject());
        winText = copy->getComponent<engine::Text>();
        const int count = int(rayCasters.size());
        QVector3D middle;
        // Five markers put the text on index 2; four put it halfway between indices 1 and 2.
        if (count % 2 == 1 && rayCasters[count / 2])
            middle = rayCasters[count / 2]->transform()->position();
        else if (rayCasters[count / 2 - 1] && rayCasters[count / 2])
            middle = (rayCasters[count / 2 - 1]->transform()->position() +
                      rayCasters[count / 2]->transform()->position()) /
                     2.0f;
        copy->transform()->setPosition(middle);
    }
    if (winText) {
        winText->gameObject()->setActive(show);
        if (show)
            winText->setText(QString::number(WonCoins()));
    }
}

void LineBehavior::SetLineVisible(bool visible) {
    if (sLR)
        sLR->SetLineVisible(visible);
}

std::optional<WinData> LineBehavior::GetPayLineWin(const PayLine& payLine) const {
    // A row shorter than the line cannot match; in a longer one the entries past the last marker
    // are ignored.
    if (payLine.line.size() < rayCasters.size())
        return std::nullopt;
    WinData found;
    for (std::size_t i = 0; i < rayCasters.size(); ++i) {
        SlotSymbol* symbol = rayCasters[i] ? rayCasters[i]->GetSymbol() : nullptr;
        // -1 accepts whatever the reel shows, even no symbol, and adds nothing to the win: {3, 3,
        // 3, -1, -1} collects three symbols.
        if (payLine.line[i] == -1)
            continue;
        if (!symbol || symbol->IconID != payLine.line[i])
            return std::nullopt;
        found.symbols.emplace_back(symbol);
    }
    found.freeSpins = payLine.freeSpins;
    found.pay = payLine.pay;
    found.payMult = payLine.payMult;
    found.freeSpinsMult = payLine.freeSpinsMult;
    found.winEvent = payLine.LineEvent;
    return found;
}

void LineBehavior::FindWin(const std::vector<PayLine>& payTable) {
    win.reset();
    for (const PayLine& row : payTable) {
        std::optional<WinData> match = GetPayLineWin(row);
        if (!match)
            continue;
        // Ties keep the earlier row: with pay/free spins of 50/0, 50/5 and 50/5, the second
        // replaces the first and the third changes nothing.
        if (!win || match->pay > win->pay || (match->pay == win->pay && match->freeSpins > win->freeSpins))
            win = std::move(match);
    }
}

void LineBehavior::ShowWinSymbolsParticles(bool activate) {
    if (!win)
        return;
    const engine::GameObject* particles = slot ? slot->particlesStars.get() : nullptr;
    for (const engine::Ref<SlotSymbol>& symbol : win->symbols)
        if (symbol)
            symbol->ShowParticles(activate, particles);
}

void LineBehavior::LineWinPlay(const QString& tag, float playTime,
                               std::function<void(const WinData*)> completeCallBack) {
    IsWinTweenComplete = false;
    // Each play takes a new id, so delays left from an earlier play no longer match and end
    // without touching this one.
    const int id = ++m_playId;
    // A row made only of -1 wins with no symbols; it completes at once with null, just as no win
    // does.
    if (!win || win->symbols.empty()) {
        IsWinTweenComplete = true;
        if (completeCallBack)
            completeCallBack(nullptr);
        return;
    }
    // One counter shared by the delays: with three symbols it goes 3, 2, 1, 0, and only the last
    // delay completes the play.
    auto left = std::make_shared<int>(int(win->symbols.size()));
    const engine::Ref<LineBehavior> self(this);
    for (const engine::Ref<SlotSymbol>& symbol : win->symbols) {
        if (symbol)
            symbol->ShowWinPrefab(tag);
        TweenExt::delayAction(symbol ? symbol->gameObject() : gameObject(), playTime,
                              [self, id, left, completeCallBack] {
                                  if (--*left > 0 || !self || self->m_playId != id)
                                      return;
                                  self->IsWinTweenComplete = true;
                                  self->LineWinCancel();
                                  // The pointer leads into win itself, so it holds only until win
                                  // is next reset or replaced; it is null if win was cleared
                                  // during the play.
                                  if (completeCallBack)
                                      completeCallBack(self->win ? &*self->win : nullptr);
                              });
    }
}

void LineBehavior::LineWinCancel() {
    if (!win)
        return;
    for (const engine::Ref<SlotSymbol>& symbol : win->symbols)
        if (symbol)
            symbol->DestroyWinObject();
}

} // namespace slotkit
