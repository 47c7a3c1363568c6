/*
 * Fills a rectangle with a two-stop linear gradient, multiplying both end colours by the widget's
 * draw colour, and hashes the same inputs to summarise a paint without drawing it.
 */
#include "slotkit/UIGradient.h"

#include "engine/render/PaintHash.h"

#include <QLinearGradient>
#include <QPainter>

namespace slotkit {

// Multiplies channel by channel, alpha included: a white opaque tint changes nothing, and alpha
// 0.5 under a tint alpha of 0.5 gives 0.25.
QColor UIGradient::tinted(const QColor& color) const {
    const QColor tint = drawColor();
    return QColor::fromRgbF(color.redF() * tint.redF(), color.greenF() * tint.greenF(),
                            color.blueF() * tint.blueF(), color.alphaF() * tint.alphaF());
}

void UIGradient::paint(QPainter& painter, const QRectF& rect) {
    const QPointF end = direction == Direction::Vertical ? rect.bottomLeft() : rect.topRight();
    QLinearGradient gradient(rect.topLeft(), end);
    gradient.setColorAt(0.0, tinted(startColor));
    gradient.setColorAt(1.0, tinted(endColor));
    painter.fillRect(rect, gradient);
}

// Whatever paint() reads must enter the hash, otherwise two different looks would give the same
// value.
std::optional<engine::Graphic::PaintSummary> UIGradient::paintSummary(const QRectF& rect) {
    engine::PaintHash hash;
    hash.add(rect);
    hash.add(tinted(startColor).rgba64());
    hash.add(tinted(endColor).rgba64());
    hash.add(direction);
    return PaintSummary{hash.value(), rect};
}

} // namespace slotkit
