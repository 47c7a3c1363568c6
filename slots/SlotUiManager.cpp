/*
 * Opens the instant slot's pop-ups, switches its payout panel and reel marker, writes the win
 * texts and fades the background between two colours. Scene references may be unset, and a call
 * then does nothing for the missing part. Movement and fading run as tweens that outlive the call,
 * so their callbacks hold their own references and test them at every step.
 */
#include "slots/SlotUiManager.h"

#include "core/ui/CommonUtil.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/RectTransform.h"
#include "slotkit/SimpleTween.h"
#include "slots/MainLogic.h"

namespace slots {

namespace {

void show(const engine::Ref<UiPopUpsBounce>& popUp) {
    if (popUp)
        popUp->ShowPopup();
}

// Blends each channel, alpha included: red going from 18 to 74 is about 46 at t = 0.5.
QColor mix(const QColor& from, const QColor& to, float t) {
    const auto lerp = [t](float a, float b) { return a + (b - a) * t; };
    return QColor::fromRgbF(lerp(from.redF(), to.redF()), lerp(from.greenF(), to.greenF()),
                            lerp(from.blueF(), to.blueF()), lerp(from.alphaF(), to.alphaF()));
}

} // namespace

void SlotUiManager::ShowWinPopup() {
    show(winPopUp);
}

void SlotUiManager::ShowLowBalancePopUp() {
    show(lowBalancePopUp);
}

void SlotUiManager::showFreeSpinPopUp() {
    show(freeSpinPopUp);
}

void SlotUiManager::showFreeSpinWinPopUp() {
    show(freeSpinWinPopUp);
}

void SlotUiManager::ShowPayoutPanel() {
    if (PayoutPanel)
        PayoutPanel->setActive(true);
}

void SlotUiManager::ClosePayoutPanel() {
    if (PayoutPanel)
        PayoutPanel->setActive(false);
}

void SlotUiManager::setDefautBg() {
    tweenBackground(defaultBgCol);
}

void SlotUiManager::setFreeSpinBg() {
    tweenBackground(freeSpinBgCol);
}

void SlotUiManager::tweenBackground(const QColor& to) {
    if (!mainUiBg)
        return;
    const engine::Ref<engine::Image> background = mainUiBg;
    // Starting from the colour on screen keeps a change made in mid-fade free of a jump.
    const QColor from = background->color();
    // A fade still running would go on setting the colour against the new one.
    slotkit::SimpleTween::cancel(background->gameObject(), false);
    slotkit::SimpleTween::value(background->gameObject(), 0.0f, 1.0f, 0.25f)
        .setEase(slotkit::EaseAnim::EaseOutQuad)
        .setOnUpdate([background, from, to](float t) {
            if (background)
                background->setColor(mix(from, to, t));
        });
}

void SlotUiManager::SetReelSpeedPos(int reel) {
    if (!ReelSpeedTrigger || !_SlotMainLogic)
        return;
    auto* marker = ReelSpeedTrigger->rectTransform();
    const float targetX = _SlotMainLogic->reelX(reel);
    const engine::Ref<engine::RectTransform> moved(marker);
    ReelSpeedTrigger->setActive(true);
    // Only x is tweened, from wherever the marker stands; y is read afresh at each step, so a
    // vertical move made meanwhile is kept.
    slotkit::SimpleTween::value(ReelSpeedTrigger.get(), marker->anchoredPosition().x(), targetX, 0.5f)
        .setOnUpdate([moved](float x) {
            if (moved)
                moved->setAnchoredPosition(QVector2D(x, moved->anchoredPosition().y()));
        });
}

void SlotUiManager::hideReelSpeedMarker() {
    if (ReelSpeedTrigger)
        ReelSpeedTrigger->setActive(false);
}

// Fills the pop-up's text without opening it; that takes ShowWinPopup.
void SlotUiManager::showWin(engine::Money amount) {
    const QString text = core::CommonUtil::money(amount);
    if (winTextPopUp)
        winTextPopUp->setText(text);
    if (mainWintext)
        mainWintext->setText(text);
}

// Empties the main text alone; the pop-up keeps the last amount until the next showWin.
void SlotUiManager::clearWin() {
    if (mainWintext)
        mainWintext->setText(QString());
}

void SlotUiManager::declareFields(engine::FieldList& fields) {
    fields.ref("MainPopUpPanel", MainPopUpPanel);
    fields.ref("PayoutPanel", PayoutPanel);
    fields.ref("_SlotMainLogic", _SlotMainLogic);
    fields.ref("mainUiBg", mainUiBg);
    fields.ref("winPopUp", winPopUp);
    fields.ref("lowBalancePopUp", lowBalancePopUp);
    fields.ref("freeSpinPopUp", freeSpinPopUp);
    fields.ref("freeSpinWinPopUp", freeSpinWinPopUp);
    fields.ref("ReelSpeedTrigger", ReelSpeedTrigger);
    fields.ref("winTextPopUp", winTextPopUp);
    fields.ref("mainWintext", mainWintext);
}

} // namespace slots
