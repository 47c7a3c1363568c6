/*
 * Keeps an image's colour moving through a chain of tweens: each one, on completing, starts the
 * next from the colour then shown. Enabling starts the chain and disabling cancels it, with
 * m_colorTween holding the current tween's id, or 0 for none.
 */
#include "slots/AnimateColor.h"

#include "engine/platform/RandomSource.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "slotkit/SimpleTween.h"

namespace slots {

void AnimateColor::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("_image", _image);
    fields.value("animating", [this] { return animating(); });
}

void AnimateColor::onEnable() {
    if (!_image)
        _image = gameObject()->getComponent<engine::Image>();
    StartColorAnimation();
}

void AnimateColor::onDisable() {
    stopTween();
}

void AnimateColor::StartColorAnimation() {
    // Cancelling first keeps two tweens from writing the colour at once.
    stopTween();
    if (!_image || !gameObject()->activeInHierarchy())
        return;
    const QColor from = _image->color();
    const QColor to = nextColor();
    const engine::Ref<AnimateColor> self(this);
    slotkit::SimpleTweenObject& tween = slotkit::SimpleTween::value(gameObject(), 0.0f, 1.0f, duration);
    tween.setOnUpdate([self, from, to](float t) {
        if (!self || !self->_image)
            return;
        // For example, red going from 0.2 to 1.0 stands at 0.6 when t is 0.5. Alpha fades too, so
        // a translucent picture turns opaque under random colours.
        self->_image->setColor(QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * t,
                                                from.greenF() + (to.greenF() - from.greenF()) * t,
                                                from.blueF() + (to.blueF() - from.blueF()) * t,
                                                from.alphaF() + (to.alphaF() - from.alphaF()) * t));
    });
    tween.addCompleteCallBack([self] {
        if (self && self->isActiveAndEnabled())
            self->StartColorAnimation();
    });
    m_colorTween = tween.id();
}

QColor AnimateColor::nextColor() const {
    // With a fixed target the first fade reaches it, and later ones run from that colour to
    // itself.
    if (!useRandomColor)
        return fixedTargetColor;
    engine::RandomSource& random = engine::RandomSource::shared();
    const float hue = random.range(0.0f, 1.0f);
    const float saturation = random.range(0.6f, 1.0f);
    const float value = random.range(0.6f, 1.0f);
    return QColor::fromHsvF(std::min(hue, 0.999f), saturation, value);
}

void AnimateColor::stopTween() {
    if (m_colorTween != 0)
        slotkit::SimpleTween::cancel(m_colorTween, false);
    m_colorTween = 0;
}

} // namespace slots
