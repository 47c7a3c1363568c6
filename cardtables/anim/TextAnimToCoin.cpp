/*
 * Waits after being enabled, then sends Object to targetPosition with two tweens running side by
 * side.
 */
#include "cardtables/anim/TextAnimToCoin.h"

#include "engine/render/Animator.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RoutineWaits.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

namespace cardtables {

void TextAnimToCoin::onEnable() {
    startRoutine(fly());
}

engine::Routine TextAnimToCoin::fly() {
    // The target is read only after this wait, so it can still be set during the first second.
    co_await engine::WaitForSeconds(shownFor);
    // Switched off first, so the animator and the tweens do not both drive the object.
    if (auto* animator = gameObject()->getComponent<engine::Animator>())
        animator->setEnabled(false);
    if (!Object)
        co_return;
    engine::Tweens::move(Object->transform(), targetPosition, flightSeconds)
        .setEase(engine::Ease::Linear)
        .setTarget(Object.get());
    // Same length and easing as the move, so the object is at half size halfway and reaches zero
    // on arrival.
    engine::Tweens::scale(Object->transform(), 0.0f, flightSeconds)
        .setEase(engine::Ease::Linear)
        .setTarget(Object.get());
}

void TextAnimToCoin::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("Object", Object);
}

} // namespace cardtables
