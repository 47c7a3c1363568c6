/*
 * Moves the ball by time through fixed phases, writing its angle to the wheel's face. The timeline
 * takes 3 s of running, 2 s of dropping and 1 s of rest, then calls the wheel's
 * scaleAndMoveBack(), which disables the ball.
 */
#include "roulette/RotateBall.h"

#include "engine/scene/FieldList.h"
#include "engine/scene/Time.h"
#include "roulette/Log.h"
#include "roulette/RotateRoulette.h"

#include <algorithm>

namespace roulette {

float RotateBall::angle() const {
    return wheel && wheel->targetObject ? wheel->targetObject->ballAngle : 0.0f;
}

void RotateBall::setAngle(float degrees) {
    if (wheel && wheel->targetObject)
        wheel->targetObject->ballAngle = degrees;
}

void RotateBall::onEnable() {
    setAngle(0.0f);
    qCDebug(lcRoulette) << "start spin";
    m_phase = Phase::Running;
    m_elapsed = 0.0f;
}

void RotateBall::update() {
    m_elapsed += engine::Time::deltaTime();
    switch (m_phase) {
    case Phase::Running:
        // Halfway, at 1.5 s, this gives 540 degrees; the clamp stops a late frame from
        // overshooting.
        setAngle(RunDegrees * std::clamp(m_elapsed / RunSeconds, 0.0f, 1.0f));
        if (m_elapsed < RunSeconds)
            return;
        setAngle(0.0f);
        // The winning value is read only now, when the run ends, and the drop starts from angle 0.
        m_target = RotateRoulette::positionOf(winning).value_or(0.0f);
        m_phase = Phase::Dropping;
        m_elapsed = 0.0f;
        return;
    case Phase::Dropping:
        // A target of 90 degrees stands at 45 after one second.
        setAngle(m_target * std::clamp(m_elapsed / DropSeconds, 0.0f, 1.0f));
        if (m_elapsed < DropSeconds)
            return;
        setAngle(m_target);
        m_phase = Phase::Landed;
        m_elapsed = 0.0f;
        return;
    case Phase::Landed:
        if (m_elapsed < RestSeconds)
            return;
        m_phase = Phase::Done;
        if (wheel)
            wheel->scaleAndMoveBack();
        return;
    case Phase::Done:
        return;
    }
}

void RotateBall::declareFields(engine::FieldList& fields) {
    fields.ref("wheel", wheel);
    fields.value("winning", winning);
}

} // namespace roulette
