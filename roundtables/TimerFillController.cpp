/*
 * Shows a remaining time as an image's fill fraction and runs a colour-blinking coroutine while
 * that time is low. setTimer() stores the clamped time and starts or stops the coroutine; blink()
 * rereads the stored time before another flash, so later setTimer() calls also end it.
 */
#include "roundtables/TimerFillController.h"

#include "engine/scene/FieldList.h"
#include "engine/scene/RoutineWaits.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace roundtables {

void TimerFillController::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("timerImage", timerImage);
    fields.value("remainingTime", m_remainingTime);
}

void TimerFillController::setTimer(float currentTime) {
    m_remainingTime = std::clamp(currentTime, 0.0f, totalTime);
    // With totalTime 15, a remaining 3.75 fills 0.25; the test on totalTime keeps zero out of the
    // division.
    if (timerImage && totalTime > 0)
        timerImage->setFillAmount(std::clamp(m_remainingTime / totalTime, 0.0f, 1.0f));
    if (m_remainingTime <= blinkFrom && !m_blink.isRunning()) {
        m_blink = startRoutine(blink());
    } else if (m_remainingTime > blinkFrom && m_blink.isRunning()) {
        stopRoutine(m_blink);
        if (timerImage)
            timerImage->setColor(Qt::white);
    }
}

engine::Routine TimerFillController::blink() {
    if (!timerImage)
        co_return;
    const QColor kept = timerImage->color();
    while (m_remainingTime > 0 && timerImage) {
        timerImage->setColor(QColor::fromRgbF(1, 0, 0, 1));
        co_await engine::WaitForSeconds(blinkSeconds);
        // The image may have gone during the wait, so it is tested again before use.
        if (!timerImage)
            co_return;
        timerImage->setColor(kept);
        co_await engine::WaitForSeconds(blinkSeconds);
    }
    if (timerImage)
        timerImage->setColor(kept);
}

} // namespace roundtables
