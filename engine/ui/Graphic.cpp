/*
 * Shared arithmetic for graphics: mixing colour with tint, testing a point against the rectangle,
 * and flipping rectangles between y-up and y-down space.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/RectTransform.h"

#include <algorithm>

namespace engine {

void Graphic::setAlpha(float alpha) {
    m_color.setAlphaF(std::clamp(alpha, 0.0f, 1.0f));
}

QColor Graphic::drawColor() const {
    return QColor::fromRgbF(m_color.redF() * m_tint.redF(), m_color.greenF() * m_tint.greenF(),
                            m_color.blueF() * m_tint.blueF(), m_color.alphaF() * m_tint.alphaF());
}

std::optional<Graphic::PaintSummary> Graphic::paintSummary(const QRectF&) {
    return std::nullopt;
}

bool Graphic::hitTest(const QPointF& localPoint) const {
    const RectTransform* area = rectTransform();
    if (!area)
        return false;
    const QRectF rect = area->rect();
    // All four edges count as inside. With y up, rect.top() is the smallest y, so the visually
    // lower edge.
    return localPoint.x() >= rect.left() && localPoint.x() <= rect.right() && localPoint.y() >= rect.top() &&
           localPoint.y() <= rect.bottom();
}

QRectF Graphic::paintRectOf(const QRectF& localRect) {
    // A local rectangle from y -20 to 30 becomes one from -30 to 20: the old upper edge, negated,
    // is the new top.
    return QRectF(localRect.x(), -(localRect.y() + localRect.height()), localRect.width(),
                  localRect.height());
}

} // namespace engine
