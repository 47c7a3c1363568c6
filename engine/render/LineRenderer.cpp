/*
 * Draws a polyline, as one stroked path when width and colour are constant and otherwise segment
 * by segment with blended pens. render() first brings all points to world space, closes the loop
 * if asked and projects them, and paints only after that. A single point reported as not visible
 * therefore drops the whole line rather than part of it.
 */
#include "engine/render/LineRenderer.h"

#include "engine/scene/Transform.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace engine {

namespace {
QColor mix(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(
        float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
        float(a.blueF() + (b.blueF() - a.blueF()) * t), float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}
} // namespace

void LineRenderer::setPositionCount(int count) {
    // A negative count empties the line; shrinking drops points from the end.
    m_positions.resize(std::size_t(std::max(0, count)));
}

QVector3D LineRenderer::position(int index) const {
    return index >= 0 && index < positionCount() ? m_positions[std::size_t(index)] : QVector3D();
}

void LineRenderer::setPosition(int index, const QVector3D& position) {
    if (index >= 0 && index < positionCount())
        m_positions[std::size_t(index)] = position;
}

void LineRenderer::render(QPainter& painter, const ScreenProjection& projection) {
    if (m_positions.size() < 2)
        return;
    // A default QMatrix4x4 is the identity, so world positions pass through unchanged.
    const QMatrix4x4 toWorld = m_useWorldSpace ? QMatrix4x4() : transform()->worldMatrix();
    std::vector<QVector3D> world;
    for (const QVector3D& point : m_positions)
        world.push_back(toWorld.map(point));
    // Repeating the first point makes the closing edge an ordinary segment: 3 points become 4
    // entries and 3 segments.
    if (m_loop)
        world.push_back(world.front());
    std::vector<QPointF> screen;
    for (const QVector3D& point : world) {
        bool visible = false;
        screen.push_back(projection.toScreen(point, &visible));
        if (!visible)
            return;
    }
    // The scale at the first point serves the whole line, so its width does not taper with
    // distance.
    const double scale = projection.pixelsPerUnit(world.front());
    const std::size_t segments = screen.size() - 1;
    // A single path also paints its joints once; separate round-capped segments overlap there,
    // which shows with translucent colours.
    if (m_startColor == m_endColor && m_startWidth == m_endWidth) {
        QPainterPath path(screen.front());
        for (std::size_t i = 1; i < screen.size(); ++i)
            path.lineTo(screen[i]);
        painter.strokePath(path, QPen(m_startColor, std::max(0.5, double(m_startWidth) * scale),
                                      Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        return;
    }
    for (std::size_t i = 0; i < segments; ++i) {
        // Each segment takes the blend at its middle: 4 segments use 0.125, 0.375, 0.625 and
        // 0.875.
        const double t = (double(i) + 0.5) / double(segments);
        const double width = double(m_startWidth) + double(m_endWidth - m_startWidth) * t;
        painter.setPen(QPen(mix(m_startColor, m_endColor, t), std::max(0.5, width * scale), Qt::SolidLine,
                            Qt::RoundCap, Qt::RoundJoin));
        painter.drawLine(screen[i], screen[i + 1]);
    }
}

} // namespace engine
