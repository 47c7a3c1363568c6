#include "slots/FreeSpinManager.h"

#include "engine/platform/RandomSource.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/RoutineWaits.h"
#include "slotkit/SimpleTween.h"
#include "slots/FreeSpinCarve.h"
#include "slots/MainLogic.h"
#include "slots/Shuffle.h"
#include "slots/SlotUiManager.h"

#include <QQuaternion>

#include <numeric>

namespace slots {

namespace {

void setAngle(const engine::Ref<engine::Transform>& wheel, float degrees) {
    if (wheel)
        wheel->setLocalRotation(QQuaternion::fromAxisAndAngle(0.0f, 0.0f, 1.0f, degrees));
}

} // namespace

engine::Money FreeSpinManager::freeSpinTriggerCheck(engine::Money money) {
    const std::vector<engine::Money> combinations =
        _slotManager ? _slotManager->moneyToGiveCombination : std::vector<engine::Money>{};
    freeSpinMoneyToGiveList = carveFreeSpinMoney(money, combinations, engine::RandomSource::shared());
    FreeSpinCount = int(freeSpinMoneyToGiveList.size());
    return std::accumulate(freeSpinMoneyToGiveList.begin(), freeSpinMoneyToGiveList.end(), engine::Money());
}

void FreeSpinManager::StartFreeSpin() {
    m_seriesRunning = true;
    startRoutine(series());
}

engine::Routine FreeSpinManager::series() {
    co_await engine::WaitForSeconds(1.0f);
    if (uiManager)
        uiManager->showFreeSpinPopUp();
    co_await engine::WaitForSeconds(1.0f);
    showWheel();
    if (_slotManager)
        _slotManager->isFreeSpin = false;
    isFreeSpinWheelRotating = true;
    const bool* rotating = &isFreeSpinWheelRotating;
    auto stopped = [rotating] { return !*rotating; };
    co_await engine::WaitUntil(stopped);
    if (freeSpinTxtObj)
        freeSpinTxtObj->setActive(true);
    if (freeSpinObj)
        freeSpinObj->setActive(false);
    co_await engine::WaitForSeconds(2.0f);
    if (uiManager)
        uiManager->setFreeSpinBg();
    shuffle(freeSpinMoneyToGiveList, engine::RandomSource::shared());
    FreeSpinCount = int(freeSpinMoneyToGiveList.size());
    const std::vector<engine::Money> amounts = freeSpinMoneyToGiveList;
    for (engine::Money amount : amounts) {
        if (!_slotManager)
            break;
        FreeSpinRunning = true;
        _slotManager->FreeSpin(amount);
        if (freeSpinText)
            freeSpinText->setText(QString::number(FreeSpinCount - 1));
        const bool* running = &FreeSpinRunning;
        auto played = [running] { return !*running; };
        co_await engine::WaitUntil(played);
        co_await engine::WaitForSeconds(1.0f);
    }
    if (freeSpinTxtObj)
        freeSpinTxtObj->setActive(false);
    if (uiManager)
        uiManager->setDefautBg();
    m_seriesRunning = false;
}

void FreeSpinManager::showWheel() {
    if (freeSpinObj)
        freeSpinObj->setActive(true);
    if (freeSpinWheelGroup)
        freeSpinWheelGroup->setAlpha(0.0f);
    if (mainWheelObj)
        mainWheelObj->transform()->setLocalScale(QVector3D(0.0f, 0.0f, 1.0f));
    setAngle(wheelTransform, 0.0f);
    fadeWheel(0.0f, 1.0f);
    const engine::Ref<FreeSpinManager> self(this);
    const engine::Ref<engine::GameObject> frame = mainWheelObj;
    slotkit::SimpleTween::value(gameObject(), 0.0f, 1.0f, 0.5f)
        .setDelay(0.5f)
        .setEase(slotkit::EaseAnim::EaseOutBack)
        .setOnUpdate([frame](float scale) {
            if (frame)
                frame->transform()->setLocalScale(QVector3D(scale, scale, 1.0f));
        })
        .addCompleteCallBack([self] {
            if (self)
                self->turnWheel();
        });
}

void FreeSpinManager::turnWheel() {
    const int stop = FreeSpinCount - 1;
    const float target = stop >= 0 && stop < int(RotateStops.size()) ? RotateStops[std::size_t(stop)] : 0.0f;
    const engine::Ref<FreeSpinManager> self(this);
    const engine::Ref<engine::Transform> wheel = wheelTransform;
    slotkit::SimpleTween::value(gameObject(), 0.0f, 720.0f, 2.0f).setOnUpdate([wheel](float angle) {
        setAngle(wheel, angle);
    });
    slotkit::SimpleTween::value(gameObject(), 720.0f, -target, 2.0f)
        .setDelay(2.0f)
        .setEase(slotkit::EaseAnim::EaseOutQuart)
        .setOnUpdate([wheel](float angle) { setAngle(wheel, angle); })
        .addCompleteCallBack([self] {
            if (!self)
                return;
            self->isFreeSpinWheelRotating = false;
            if (self->uiManager)
                self->uiManager->showFreeSpinWinPopUp();
            if (self->freeSpinWintext)
                self->freeSpinWintext->setText(QStringLiteral("CONGRATULATIONS!!!\nYOU WIN ") +
                                               QString::number(self->FreeSpinCount) +
                                               QStringLiteral(" FREE SPINS "));
            self->fadeWheel(1.0f, 0.0f);
        });
}

void FreeSpinManager::fadeWheel(float from, float to) {
    const engine::Ref<engine::CanvasGroup> group = freeSpinWheelGroup;
    if (!group)
        return;
    slotkit::SimpleTween::value(group->gameObject(), from, to, 0.5f)
        .setEase(slotkit::EaseAnim::EaseOutQuad)
        .setOnUpdate([group](float alpha) {
            if (group)
                group->setAlpha(alpha);
        });
}

void FreeSpinManager::declareFields(engine::FieldList& fields) {
    fields.ref("_slotManager", _slotManager);
    fields.ref("uiManager", uiManager);
    fields.value("FreeSpinCount", FreeSpinCount);
    fields.value("FreeSpinRunning", FreeSpinRunning);
    fields.value("isFreeSpinWheelRotating", isFreeSpinWheelRotating);
    fields.ref("wheelTransform", wheelTransform);
    fields.ref("mainWheelObj", mainWheelObj);
    fields.ref("freeSpinWheelGroup", freeSpinWheelGroup);
    fields.ref("freeSpinObj", freeSpinObj);
    fields.ref("freeSpinTxtObj", freeSpinTxtObj);
    fields.ref("freeSpinText", freeSpinText);
    fields.ref("freeSpinWintext", freeSpinWintext);
}

} // namespace slots
