/*
 * Captures, blends and applies poses, and animates an object between two of them. The other
 * animations read both ends with Pose::of() and hand them to movePose(), which calls posed() each
 * frame.
 */
#include "cardtables/anim/PoseMove.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RoutineWaits.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace cardtables {

Pose Pose::of(const engine::Transform* transform) {
    return {transform->position(), transform->rotation(), transform->localScale()};
}

void Pose::applyTo(engine::Transform* transform) const {
    transform->setPosition(position);
    transform->setRotation(rotation);
    transform->setLocalScale(scale);
}

Pose posed(const Pose& from, const Pose& to, float t) {
    // Moving from x = 0 to x = 10, t = 0.25 gives 2.5, and t = 1.3 gives 10.
    const float f = std::clamp(t, 0.0f, 1.0f);
    return {from.position + (to.position - from.position) * f,
            QQuaternion::slerp(from.rotation, to.rotation, f), from.scale + (to.scale - from.scale) * f};
}

// For a 1 s move with 0.25 s frames the object is set at fractions 0, 0.25, 0.5 and 0.75, and the
// last line then sets the end pose. A duration of 0 skips the loop and jumps there at once.
engine::Routine movePose(engine::Ref<engine::GameObject> object, Pose from, Pose to, float duration) {
    float elapsed = 0.0f;
    while (object && elapsed < duration) {
        posed(from, to, elapsed / duration).applyTo(object->transform());
        co_await engine::WaitForNextFrame();
        elapsed += engine::Time::deltaTime();
    }
    if (object)
        to.applyTo(object->transform());
}

} // namespace cardtables
