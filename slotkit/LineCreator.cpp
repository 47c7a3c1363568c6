/*
 * Turns the markers of the line on the same object into points in local x and y, dropping z. The
 * first request builds them and later ones return the stored list, so the markers must be in place
 * by then; moving them afterwards changes nothing.
 */
#include "slotkit/LineCreator.h"

#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "slotkit/LineBehavior.h"
#include "slotkit/RayCaster.h"

#include <cmath>

namespace slotkit {

void LineCreator::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.value("useLineInfoColor", useLineInfoColor);
    fields.value("extendLine", extendLine);
}

// A copy starts without points, so they are built from its own markers and place.
void LineCreator::onCopied(const engine::ObjectMap&) {
    m_handlesPositions.clear();
    m_curveCreated = false;
}

std::vector<QPointF> LineCreator::extended(std::vector<QPointF> points) {
    if (points.size() < 2)
        return points;
    // Worked out before the insert, which moves the indices. For x of 0, 10, 20 the shift is 5 and
    // the result -5, 0, 10, 20, 25; for 20, 10, 0 outwards is -1 and gives 25, 20, 10, 0, -5.
    const double shift = std::abs(points[1].x() - points[0].x()) / 2.0;
    const double outwards = points[1].x() >= points[0].x() ? 1.0 : -1.0;
    points.insert(points.begin(), points.front() - QPointF(outwards * shift, 0));
    points.push_back(points.back() + QPointF(outwards * shift, 0));
    return points;
}

const std::vector<QPointF>& LineCreator::handlesPositions() {
    if (m_curveCreated)
        return m_handlesPositions;
    std::vector<QPointF> points;
    if (LineBehavior* line = gameObject()->getComponent<LineBehavior>())
        for (const engine::Ref<RayCaster>& marker : line->rayCasters)
            if (marker) {
                const QVector3D local = transform()->inverseTransformPoint(marker->transform()->position());
                points.emplace_back(local.x(), local.y());
            }
    m_handlesPositions = extendLine ? extended(std::move(points)) : std::move(points);
    m_curveCreated = true;
    return m_handlesPositions;
}

} // namespace slotkit
