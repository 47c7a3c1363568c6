#pragma once

#include "engine/input/EventHandlers.h"
#include "engine/scene/Cloneable.h"
#include "slotkit/EaseAnim.h"

#include <QVector3D>

namespace slots {

// A control that gives under the finger: pressed, it shrinks to pressedScale of its own scale; released,
// it grows back, each over tweenDuration with easeType.
class ButtonClickAnim : public engine::Cloneable<ButtonClickAnim>,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler {
public:
    float pressedScale = 0.9f;
    float tweenDuration = 0.1f;
    slotkit::EaseAnim easeType = slotkit::EaseAnim::EaseOutQuad;

    void onPointerDown(engine::PointerEventData& event) override;
    void onPointerUp(engine::PointerEventData& event) override;

protected:
    void awake() override;

private:
    void scaleTo(const QVector3D& target);

    QVector3D originalScale{1.0f, 1.0f, 1.0f};
    int m_scaleTween = 0;
};

} // namespace slots
