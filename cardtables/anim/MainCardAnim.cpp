/*
 * Moves a card at constant speed while its scale closes in on grownScale() by a share of the
 * remaining gap each frame. Arrival is judged by position alone, and the component then switches
 * itself off.
 */
#include "cardtables/anim/MainCardAnim.h"

#include "cardtables/Log.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace cardtables {

void MainCardAnim::start() {
    initialScale = transform()->localScale();
}

void MainCardAnim::update() {
    engine::Transform* card = transform();
    const QVector3D toTarget = targetPosition - card->position();
    const float distance = toTarget.length();
    // A direction cannot be taken from a vector of almost no length, so a card on its spot is left
    // alone.
    if (distance > 0.00001f) {
        // A step never goes past the spot, so a fast card does not swing round it.
        const float step = std::min(moveSpeed * engine::Time::deltaTime(), distance);
        card->setPosition(card->position() + toTarget.normalized() * step);
    }
    // At scaleSpeed 1 and a 0.02 s frame, the card gains 2% of the missing scale. The clamp keeps
    // a long frame from overshooting.
    const float grow = std::clamp(scaleSpeed * engine::Time::deltaTime(), 0.0f, 1.0f);
    card->setLocalScale(card->localScale() + (grownScale() - card->localScale()) * grow);
    if ((targetPosition - card->position()).length() < arrivedWithin) {
        qCInfo(lcCardTables) << "Object has reached the target position and scale!";
        setEnabled(false);
    }
}

void MainCardAnim::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.value("moveSpeed", moveSpeed);
    fields.value("scaleSpeed", scaleSpeed);
}

} // namespace cardtables
