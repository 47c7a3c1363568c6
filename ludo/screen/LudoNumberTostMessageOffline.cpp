/*
 * Slides the wait-for-player toast in and out by tweening its anchored x between HiddenX and 0.
 * Whether the toast object is active is the state both methods go by, and each kills the running
 * slide before it acts, so the latest call wins.
 */
#include "ludo/screen/LudoNumberTostMessageOffline.h"

#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"

namespace ludo {

void LudoNumberTostMessageOffline::ShowToastMessages(ToastMessage message) {
    // Counts every request, even one that shows nothing because the toast isn't set.
    ++m_shown;
    if (message != ToastMessage::WAITFORPLAYER || !waitForPlayerToast)
        return;
    engine::RectTransform* rect = waitForPlayerToast->rectTransform();
    engine::Tweens::kill(rect);
    // Only a hidden toast is put back at the left; one caught while sliding out turns round from
    // where it is.
    if (!waitForPlayerToast->activeSelf())
        rect->setAnchoredPosition(QVector2D(HiddenX, rect->anchoredPosition().y()));
    waitForPlayerToast->setActive(true);
    engine::Tweens::anchorPosX(rect, 0.0f, SlideSeconds).setEase(engine::Ease::InOutBack);
}

void LudoNumberTostMessageOffline::HideWaitForPlayerToast(bool immediately) {
    if (!waitForPlayerToast || !waitForPlayerToast->activeSelf())
        return;
    engine::RectTransform* rect = waitForPlayerToast->rectTransform();
    engine::Tweens::kill(rect);
    if (immediately) {
        waitForPlayerToast->setActive(false);
        return;
    }
    const engine::Ref<engine::GameObject> toast(waitForPlayerToast);
    // The toast stays active through the delay and the slide, 1 + 1.75 = 2.75 s, so another hide
    // in that time starts the wait afresh.
    engine::Tweens::anchorPosX(rect, HiddenX, SlideSeconds).setDelay(1.0f).onComplete([toast] {
        if (toast)
            toast->setActive(false);
    });
}

void LudoNumberTostMessageOffline::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.value("toasts", m_shown);
}

} // namespace ludo
