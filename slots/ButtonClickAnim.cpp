#include "slots/ButtonClickAnim.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "slotkit/SimpleTween.h"

namespace slots {

void ButtonClickAnim::awake() {
    originalScale = transform()->localScale();
}

void ButtonClickAnim::onPointerDown(engine::PointerEventData&) {
    scaleTo(originalScale * pressedScale);
}

void ButtonClickAnim::onPointerUp(engine::PointerEventData&) {
    scaleTo(originalScale);
}

void ButtonClickAnim::scaleTo(const QVector3D& target) {
    if (m_scaleTween != 0)
        slotkit::SimpleTween::cancel(m_scaleTween, false);
    const engine::Ref<engine::GameObject> object(gameObject());
    slotkit::SimpleTweenObject& tween =
        slotkit::SimpleTween::value(gameObject(), transform()->localScale(), target, tweenDuration);
    tween.setEase(easeType).setOnUpdate([object](QVector3D scale) {
        if (object)
            object->transform()->setLocalScale(scale);
    });
    m_scaleTween = tween.id();
}

} // namespace slots
