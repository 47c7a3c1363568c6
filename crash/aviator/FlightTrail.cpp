/*
 * Sets the mask's width on each late update from how far the plane has moved past startX, leaving
 * its height alone.
 */
#include "crash/aviator/FlightTrail.h"

#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

#include <algorithm>

namespace crash {

void FlightTrail::declareFields(engine::FieldList& fields) {
    engine::Component::declareFields(fields);
    fields.ref("plane", plane);
    fields.value("shown", [this] { return gameObject()->rectTransform()->sizeDelta().x(); });
}

void FlightTrail::lateUpdate() {
    engine::RectTransform* area = gameObject()->rectTransform();
    if (!plane || !area)
        return;
    const float flown = plane->transform()->localPosition().x() - startX;
    // A plane still left of startX gives width 0, and one beyond the climb gives the full width
    // and no more.
    const float width = std::clamp(flown, 0.0f, float(climb.width()));
    area->setSizeDelta(QVector2D(width, area->sizeDelta().y()));
}

} // namespace crash
