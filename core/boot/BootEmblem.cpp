/*
 * Paints a card table into a sprite from back to front: rail, felt, card fan, chips. Lengths are
 * multiples of one unit taken from the width of the target rectangle, so the parts keep their
 * proportions at another size.
 */
#include "core/boot/BootEmblem.h"

#include "core/build/PaintedProps.h"

#include <QPainter>
#include <QRadialGradient>

namespace core {

engine::Sprite BootEmblem::picture() {
    return engine::Sprite::fromDrawing(
        QSize(480, 240),
        [](QPainter& painter, const QRectF& rect) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            // 1.0 at the nominal width of 480; a rectangle 960 wide gives 2.0, and the side margin
            // of 10 units becomes 20.
            const double unit = rect.width() / 480.0;
            // At 480 x 240 the oval is 460 x 164 with its corner at (10, 70).
            const QRectF oval = rect.adjusted(10 * unit, 70 * unit, -10 * unit, -6 * unit);
            // The rail, then the felt with its light in the middle.
            QRadialGradient wood(oval.center(), oval.width() / 2);
            wood.setColorAt(0.0, QColor(140, 85, 40));
            wood.setColorAt(1.0, QColor(70, 38, 15));
            painter.setPen(QPen(QColor(40, 20, 5), 2 * unit));
            painter.setBrush(wood);
            painter.drawEllipse(oval);
            QRadialGradient felt(oval.center(), oval.width() / 2);
            felt.setColorAt(0.0, QColor(40, 150, 80));
            felt.setColorAt(1.0, QColor(10, 70, 35));
            painter.setPen(QPen(QColor(230, 190, 90, 160), 1.5 * unit));
            painter.setBrush(felt);
            // Drawn in by 14 and 12 units on each side, 432 x 140 at nominal size, so a ring of
            // wood stays visible as the rail.
            painter.drawEllipse(oval.adjusted(14 * unit, 12 * unit, -14 * unit, -12 * unit));

            PaintedProps::cardFan(painter, QPointF(rect.center().x() - 40 * unit, rect.bottom() - 30 * unit),
                                  120 * unit, {"bla", "rpa", "bpa", "rsa"}, 14.0);
            // At nominal size this is (360, 170), which puts the chips at (334, 180), (386, 180)
            // and (360, 152). The 1000 chip is painted last and lies on top wherever they overlap.
            const QPointF stack(rect.center().x() + 120 * unit, rect.bottom() - 70 * unit);
            PaintedProps::chip(painter, stack + QPointF(-26 * unit, 10 * unit), 58 * unit, 100,
                               QColor(40, 110, 210));
            PaintedProps::chip(painter, stack + QPointF(26 * unit, 10 * unit), 58 * unit, 500,
                               QColor(200, 40, 50));
            PaintedProps::chip(painter, stack + QPointF(0, -18 * unit), 58 * unit, 1000, QColor(30, 30, 35));
        },
        QStringLiteral("boot emblem"));
}

} // namespace core
