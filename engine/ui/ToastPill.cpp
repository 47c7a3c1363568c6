/*
 * Fills a toast's rectangle as an outlineless pill and refuses hits twice over, through the
 * raycast flag and through hitTest().
 */
#include "engine/ui/ToastPill.h"

#include <QPainter>

namespace engine {

ToastPill::ToastPill() {
    setRaycastTarget(false);
}

void ToastPill::paint(QPainter& painter, const QRectF& rect) {
    const qreal radius = rect.height() / 2.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(drawColor());
    painter.drawRoundedRect(rect, radius, radius);
}

bool ToastPill::hitTest(const QPointF&) const {
    return false;
}

} // namespace engine
