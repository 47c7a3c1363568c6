/*
 * Runs an endless scale tween while the component is enabled: onEnable starts it, and onDisable
 * has to kill it because it has no end of its own.
 */
#include "rummy/table/Glow.h"

#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace rummy {

void Glow::onEnable() {
    engine::Transform* own = transform();
    const float depth = own->localScale().z();
    // Back to scaleMin first, since the last kill may have stopped at any scale.
    own->setLocalScale(QVector3D(scaleMin.x(), scaleMin.y(), depth));
    engine::Tweens::scale(own, QVector3D(scaleMax.x(), scaleMax.y(), depth), duration)
        .setEase(engine::Ease::InOutSine)
        .setLoops(-1, engine::LoopType::Yoyo);
}

void Glow::onDisable() {
    engine::Tweens::kill(transform());
}

void Glow::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.value("scaleMin", scaleMin);
    fields.value("scaleMax", scaleMax);
    fields.value("duration", duration);
}

} // namespace rummy
