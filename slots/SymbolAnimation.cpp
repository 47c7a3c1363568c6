/*
 * Keeps a transform pulsing by turning one cycled tween into a scale. m_tweenId ties the methods
 * together: 0 means that no tween is held, and starting goes through stopping first, so a restart
 * replaces the running tween instead of adding a second.
 */
#include "slots/SymbolAnimation.h"

#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "slotkit/SimpleTween.h"

namespace slots {

void SymbolAnimation::startAnimation() {
    stopAnimation();
    if (!MyTransform)
        return;
    const engine::Ref<SymbolAnimation> self(this);
    // Out to 1.2 and back in one cycle of 1 s: each half is an in-out-sine of 0.5 s.
    slotkit::SimpleTweenObject& tween = slotkit::SimpleTween::value(gameObject(), 0.0f, 2.0f, 1.0f);
    tween.setCycled().setOnUpdate([self](float t) {
        if (!self)
            return;
        // Folds 0..2 into a rise and a fall: 0.5 stays 0.5, and 1.5 becomes 2 - 1.5 = 0.5 on the
        // way back.
        const float half = t <= 1.0f ? t : 2.0f - t;
        static const slotkit::EaseFunc ease = slotkit::easeFunction(slotkit::EaseAnim::EaseInOutSine);
        self->setScale(1.0f + 0.2f * ease(half, 1.0f, 1.0f));
    });
    m_tweenId = tween.id();
}

void SymbolAnimation::stopAnimation() {
    if (m_tweenId != 0)
        slotkit::SimpleTween::cancel(m_tweenId, false);
    m_tweenId = 0;
    setScale(1.0f);
}

void SymbolAnimation::setScale(float scale) {
    if (MyTransform)
        MyTransform->setLocalScale(QVector3D(scale, scale, 1.0f));
}

void SymbolAnimation::declareFields(engine::FieldList& fields) {
    fields.ref("MyTransform", MyTransform);
    fields.value("pulsing", pulsing());
}

void SymbolAnimation::onDestroy() {
    // Unlike stopAnimation, this leaves the transform's scale alone.
    if (m_tweenId != 0)
        slotkit::SimpleTween::cancel(m_tweenId, false);
}

} // namespace slots
