/*
 * Grows a line over time: draw() stores the points and shows the first, then update() moves the
 * newest point to its target. m_next is the index of that target and m_t the share of the segment
 * covered. Another draw() starts over with its own points.
 */
#include "slotkit/ProgressiveLine.h"

#include "engine/scene/Time.h"

#include <algorithm>

namespace slotkit {

void ProgressiveLine::draw(engine::LineRenderer* line, std::vector<QVector3D> points, float segmentDuration) {
    m_line = line;
    m_points = std::move(points);
    m_segmentDuration = segmentDuration;
    m_t = 0;
    // With no points or a single one, finished() is true at once: 0 >= 0 or 1 >= 1.
    m_next = m_points.empty() ? 0 : 1;
    if (line)
        line->setPositions(m_points.empty() ? std::vector<QVector3D>{} : std::vector<QVector3D>{m_points[0]});
}

void ProgressiveLine::update() {
    if (!m_line || finished())
        return;
    // The line must hold positions 0 to m_next before index m_next is written below.
    if (m_line->positionCount() != m_next + 1)
        m_line->setPositionCount(m_next + 1);
    // A duration of zero or less completes one segment per update and avoids a division by zero.
    m_t += m_segmentDuration > 0 ? engine::Time::deltaTime() / m_segmentDuration : 1.0f;
    const float t = std::clamp(m_t, 0.0f, 1.0f);
    const QVector3D& from = m_points[m_next - 1];
    m_line->setPosition(m_next, from + (m_points[m_next] - from) * t);
    if (m_t >= 1.0f) {
        m_line->setPosition(m_next, m_points[m_next]);
        ++m_next;
        m_t = 0;
    }
}

} // namespace slotkit
