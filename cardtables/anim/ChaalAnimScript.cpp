/*
 * Splits the chip's flight between a routine and the frame update: fly() keeps the timetable, and
 * update() moves and shrinks the chip once startanim is set.
 */
#include "cardtables/anim/ChaalAnimScript.h"

#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RoutineWaits.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace cardtables {

void ChaalAnimScript::start() {
    startPosition = Pose::of(transform());
    startRoutine(fly());
}

engine::Routine ChaalAnimScript::fly() {
    co_await engine::WaitForSeconds(waitBefore);
    // Clock and scale are taken before startanim is raised, because update() reads both.
    startTime = engine::Time::time();
    startScale = transform()->localScale();
    startanim = true;
    co_await engine::WaitForSeconds(flightSeconds);
    destroy(gameObject());
}

void ChaalAnimScript::update() {
    if (!startanim || !endPosition)
        return;
    // With the default duration of 2 s, the 1 s flight ends at t = 0.5, so the chip is at half
    // scale when it is destroyed.
    const float t = std::clamp(float(engine::Time::time() - startTime) / duration, 0.0f, 1.0f);
    engine::Transform* moved = transform();
    // The step is a fraction t of the distance still left, so the chip starts slowly and follows a
    // target that moves.
    moved->setPosition(moved->position() + (endPosition->transform()->position() - moved->position()) * t);
    moved->setLocalScale(startScale * (1.0f - t));
    if (t >= 1.0f) {
        moved->setLocalScale(startScale);
        startTime = engine::Time::time();
    }
}

void ChaalAnimScript::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("endPosition", endPosition);
    fields.value("duration", duration);
    fields.value("startanim", startanim);
}

} // namespace cardtables
