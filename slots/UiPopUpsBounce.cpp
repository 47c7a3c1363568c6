/*
 * Opens and closes a pop-up through a routine that waits and a tween that scales. ShowPopup starts
 * show(), which activates the panel and the pop-up, grows the pop-up from 0 to 1 and, if kill is
 * set, later shrinks it back. scaleTo serves both directions and hides the objects only once the
 * closing tween completes.
 */
#include "slots/UiPopUpsBounce.h"

#include "engine/scene/FieldList.h"
#include "engine/scene/RoutineWaits.h"
#include "engine/scene/Transform.h"
#include "slotkit/SimpleTween.h"

namespace slots {

namespace {
constexpr float bounceSeconds = 0.25f;
}

void UiPopUpsBounce::ShowPopup() {
    startRoutine(show());
}

engine::Routine UiPopUpsBounce::show() {
    co_await engine::WaitForSecondsRealtime(Delay);
    if (!thisPopUp)
        co_return;
    if (mainPopUpPanel)
        mainPopUpPanel->setActive(true);
    thisPopUp->setActive(true);
    scaleTo(0.0f, 1.0f, false);
    if (!kill)
        co_return;
    // The wait allows for the opening bounce as well: with the default KillDelay it is 1.5 + 0.25
    // = 1.75 s.
    co_await engine::WaitForSecondsRealtime(KillDelay + bounceSeconds);
    scaleTo(1.0f, 0.0f, true);
}

void UiPopUpsBounce::scaleTo(float from, float to, bool closing) {
    engine::GameObject* popUp = thisPopUp.get();
    // Tweens still running on the pop-up are cancelled first, or two would set its scale at once.
    slotkit::SimpleTween::cancel(popUp, false);
    popUp->transform()->setLocalScale(QVector3D(from, from, 1.0f));
    const engine::Ref<engine::GameObject> target(popUp);
    const engine::Ref<engine::GameObject> panel = mainPopUpPanel;
    slotkit::SimpleTweenObject& tween = slotkit::SimpleTween::value(popUp, from, to, bounceSeconds);
    tween.setEase(closing ? slotkit::EaseAnim::EaseInBack : slotkit::EaseAnim::EaseOutBack)
        .setOnUpdate([target](float scale) {
            if (target)
                target->transform()->setLocalScale(QVector3D(scale, scale, 1.0f));
        });
    if (closing)
        tween.addCompleteCallBack([target, panel] {
            if (target)
                target->setActive(false);
            if (panel)
                panel->setActive(false);
        });
}

void UiPopUpsBounce::declareFields(engine::FieldList& fields) {
    fields.ref("thisPopUp", thisPopUp);
    fields.ref("MainPopUpPanel", mainPopUpPanel);
    fields.value("kill", kill);
    fields.value("Delay", Delay);
    fields.value("KillDelay", KillDelay);
}

} // namespace slots
