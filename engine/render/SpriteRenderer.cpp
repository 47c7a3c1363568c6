/*
 * Draws a sprite as a flat quad in the world. The local rectangle is carried through the object's
 * world matrix and the screen projection to four screen points, a picture is rendered at about
 * that size, and a perspective mapping stretches it over them. Nothing is cached between calls, so
 * changes to sprite, colour or flips show at the next render.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/scene/FieldList.h"
#include "engine/scene/Transform.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace engine {

void SpriteRenderer::setAlpha(float alpha) {
    m_color.setAlphaF(std::clamp(alpha, 0.0f, 1.0f));
}

QRectF SpriteRenderer::localBounds() const {
    if (m_sprite.isNull())
        return {};
    // A 200 x 100 pixel sprite at 100 pixels per unit gives 2 x 1 units, from (-1, -0.5) to (1,
    // 0.5).
    const QSizeF size = QSizeF(m_sprite.size()) / double(m_sprite.pixelsPerUnit());
    return QRectF(-size.width() / 2, -size.height() / 2, size.width(), size.height());
}

void SpriteRenderer::render(QPainter& painter, const ScreenProjection& projection) {
    const QRectF bounds = localBounds();
    if (bounds.isEmpty() || m_color.alpha() == 0)
        return;
    const QMatrix4x4 world = transform()->worldMatrix();
    // Corners top-left, top-right, bottom-right, bottom-left of the picture.
    const double left = m_flipX ? bounds.right() : bounds.left();
    const double right = m_flipX ? bounds.left() : bounds.right();
    // Local y points up, so QRectF's bottom(), the larger y, is the picture's upper edge.
    const double top = m_flipY ? bounds.top() : bounds.bottom();
    const double bottom = m_flipY ? bounds.bottom() : bounds.top();
    QPolygonF quad;
    for (const QPointF corner :
         {QPointF(left, top), QPointF(right, top), QPointF(right, bottom), QPointF(left, bottom)}) {
        bool visible = false;
        quad << projection.toScreen(world.map(QVector3D(float(corner.x()), float(corner.y()), 0.0f)),
                                    &visible);
        // One corner the projection cannot show drops the whole sprite; the quad is not cut.
        if (!visible)
            return;
    }
    // Under perspective opposite edges differ in length; the longer one sets the resolution.
    const double width = std::max(QLineF(quad[0], quad[1]).length(), QLineF(quad[3], quad[2]).length());
    const double height = std::max(QLineF(quad[0], quad[3]).length(), QLineF(quad[1], quad[2]).length());
    const QSize deviceSize(std::max(1, int(std::lround(width))), std::max(1, int(std::lround(height))));
    const QImage picture = m_sprite.render(deviceSize, m_color);
    if (picture.isNull())
        return;
    QTransform toQuad;
    if (!QTransform::squareToQuad(quad, toQuad))
        return;
    // Qt applies the left factor first: picture pixels shrink to the unit square, which then maps
    // to the quad.
    toQuad = QTransform::fromScale(1.0 / picture.width(), 1.0 / picture.height()) * toQuad;
    const QTransform saved = painter.worldTransform();
    const double opacity = painter.opacity();
    painter.setWorldTransform(toQuad, true);
    painter.setOpacity(opacity * m_color.alphaF());
    painter.drawImage(QPointF(0, 0), picture);
    painter.setOpacity(opacity);
    painter.setWorldTransform(saved);
}

void SpriteRenderer::declareFields(FieldList& fields) {
    fields.value("sprite",
                 [this] { return m_sprite.isNull() ? std::nullopt : std::optional(m_sprite.name()); });
    fields.value("sortingOrder", [this] { return sortingOrder(); });
}

} // namespace engine
