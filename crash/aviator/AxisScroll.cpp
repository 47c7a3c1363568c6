/*
 * Adds up the exact distance since a remembered start and places the transform at that start less
 * the whole units: three steps of 0.4 move it by 1.
 */
#include "crash/aviator/AxisScroll.h"

#include "engine/scene/Transform.h"

#include <cmath>

namespace crash {

void AxisScroll::advance(engine::Transform& transform, int axis, float distance) {
    const QVector3D now = transform.localPosition();
    // A position other than the one last written means the transform was placed elsewhere, so
    // counting restarts there.
    if (!m_started || now != m_shown) {
        m_from = now;
        m_travelled = 0.0f;
        m_started = true;
    }
    m_travelled += distance;
    m_shown = m_from;
    m_shown[axis] -= std::floor(m_travelled);
    transform.setLocalPosition(m_shown);
}

} // namespace crash
