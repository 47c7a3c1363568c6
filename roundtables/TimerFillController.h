#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RoutineHandle.h"

#include <QColor>

namespace engine {
class Image;
} // namespace engine

namespace roundtables {

// The countdown ring: filled by the time left, blinking red through the last seconds.
class TimerFillController : public engine::Cloneable<TimerFillController> {
public:
    static constexpr float blinkFrom = 5.0f;
    static constexpr float blinkSeconds = 0.5f;

    engine::Ref<engine::Image> timerImage;
    float totalTime = 15.0f;

    void setTimer(float currentTime);
    float remainingTime() const { return m_remainingTime; }
    bool blinking() const { return m_blink.isRunning(); }

protected:
    void declareFields(engine::FieldList& fields) override;

private:
    engine::Routine blink();

    float m_remainingTime = 0.0f;
    engine::RoutineHandle m_blink;
};

} // namespace roundtables
