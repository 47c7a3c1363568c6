/*
 * Paints a dice tray in layers from back to front: shadow, wooden body, rim highlight and felt
 * bed. Insets, corner radii and line widths are fractions of the height, so a wider tray keeps the
 * same rim and corners.
 */
#include "roundtables/DiceTrayArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace roundtables {

engine::Sprite diceTray(const QSize& size) {
    return engine::Sprite::fromDrawing(
        size,
        [](QPainter& painter, const QRectF& rect) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            const double h = rect.height();
            const double radius = h * 0.45;
            // The shadow it casts on the felt, a little below.
            painter.setBrush(QColor(0, 0, 0, 90));
            // At height 100 the shadow spans 12 to 100 and the body 0 to 92, so the lowest 8 stay
            // visible as shadow.
            painter.drawRoundedRect(rect.adjusted(h * 0.04, h * 0.12, -h * 0.04, 0), radius, radius);
            const QRectF body = rect.adjusted(0, 0, 0, -h * 0.08);
            QLinearGradient wood(body.topLeft(), body.bottomLeft());
            wood.setColorAt(0.0, QColor(0xC8, 0x8A, 0x4A));
            wood.setColorAt(0.5, QColor(0x8E, 0x55, 0x24));
            wood.setColorAt(1.0, QColor(0x5E, 0x34, 0x14));
            painter.setBrush(wood);
            painter.drawRoundedRect(body, radius, radius);
            painter.setPen(QPen(QColor(0xF2, 0xC0, 0x7A, 150), h * 0.025));
            // Without this the highlight's rectangle would be filled with the wood gradient again,
            // fitted to the body, instead of only being outlined.
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(body.adjusted(h * 0.03, h * 0.03, -h * 0.03, -h * 0.03), radius * 0.93,
                                    radius * 0.93);
            // The bed the dice lie on, darker at its edges.
            const QRectF bed = body.adjusted(h * 0.12, h * 0.12, -h * 0.12, -h * 0.12);
            // The gradient's radius is a little more than half the bed's width, so the darkest red
            // lies just beyond the left and right ends.
            QRadialGradient felt(bed.center(), bed.width() * 0.55);
            felt.setColorAt(0.0, QColor(0x9E, 0x1E, 0x2A));
            felt.setColorAt(1.0, QColor(0x4A, 0x0C, 0x12));
            painter.setPen(QPen(QColor(0x3A, 0x1E, 0x0A), h * 0.03));
            painter.setBrush(felt);
            painter.drawRoundedRect(bed, radius * 0.7, radius * 0.7);
        },
        QStringLiteral("diceTray"));
}

} // namespace roundtables
