/*
 * Maps world points through a clip matrix to painter pixels; pixelsPerUnit() measures scale as the
 * distance between two such points.
 */
#include "engine/render/ScreenProjection.h"

#include <QVector4D>

#include <cmath>

namespace engine {

ScreenProjection ScreenProjection::canvas(const QSizeF& screen) {
    QMatrix4x4 toClip;
    toClip.ortho(0.0f, float(screen.width()), 0.0f, float(screen.height()), -1e6f, 1e6f);
    return ScreenProjection(toClip, screen, QVector3D(1.0f, 0.0f, 0.0f));
}

QPointF ScreenProjection::toScreen(const QVector3D& world, bool* visible) const {
    const QVector4D clip = m_worldToClip * QVector4D(world, 1.0f);
    if (visible)
        *visible = clip.w() > 1e-6f;
    // Keeps the division finite when w is near zero; the point still gets a position, so visible
    // tells whether to use it.
    const float w = std::abs(clip.w()) > 1e-6f ? clip.w() : 1e-6f;
    const double x = (double(clip.x() / w) + 1.0) * 0.5 * m_screen.width();
    // Flips y: on a canvas 720 pixels high, world y 0 has clip y -1 and lands at 720.
    const double y = (1.0 - double(clip.y() / w)) * 0.5 * m_screen.height();
    return QPointF(x, y);
}

float ScreenProjection::pixelsPerUnit(const QVector3D& world) const {
    const QPointF a = toScreen(world);
    const QPointF b = toScreen(world + m_viewRight);
    return float(std::hypot(b.x() - a.x(), b.y() - a.y()));
}

} // namespace engine
