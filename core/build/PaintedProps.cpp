/*
 * Paints card fans, chips and coins straight onto a caller's painter, at sizes and places the
 * caller gives. Cards and chips come from ProceduralArt as rendered images, while coins and
 * shadows are drawn here with gradients. Later strokes cover earlier ones, so each shadow is
 * painted before its object. cardFan restores the painter after each card; the other painting
 * functions leave its pen, brush or font changed.
 */
#include "core/build/PaintedProps.h"

#include "engine/render/ProceduralArt.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>

namespace core::PaintedProps {

QFont boldFont(double pixels) {
    QFont font;
    // A pixel size must be above zero, so 0.3, which rounds to 0, becomes 1.
    font.setPixelSize(std::max(1, int(std::lround(pixels))));
    font.setBold(true);
    return font;
}

void shadow(QPainter& painter, const QPointF& centre, double rx, double ry) {
    // The gradient is round with radius rx, so it fades out fully only at the left and right ends.
    // With ry at 0.3 of rx, the alpha at the top and bottom edge is still about 77.
    QRadialGradient soft(centre, rx);
    soft.setColorAt(0.0, QColor(0, 0, 0, 110));
    soft.setColorAt(1.0, QColor(0, 0, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(soft);
    painter.drawEllipse(centre, rx, ry);
}

void cardFan(QPainter& painter, const QPointF& base, double height, const QStringList& codes, double spread) {
    const QSizeF size(height * 140.0 / 190.0, height);
    // The pivot sits below the cards, so the fan opens at the top as a hand of cards does.
    const double drop = height * 0.45;
    const QPointF pivot = base + QPointF(0, drop);
    // Centres the fan on the upright: three cards 10 degrees apart stand at -10, 0 and 10, and a
    // single card at 0. An empty list draws nothing.
    const double first = -spread * double(codes.size() - 1) / 2.0;
    for (qsizetype i = 0; i < codes.size(); ++i) {
        const engine::Sprite face = codes[i].isEmpty() ? engine::ProceduralArt::cardBack()
                                                       : engine::ProceduralArt::cardFace(codes[i]);
        // Saved and restored for each card, so that one card's shift and turn do not add to the
        // next one's.
        painter.save();
        painter.translate(pivot);
        painter.rotate(first + spread * double(i));
        // Measured from the pivot: the card's bottom edge lies drop above it, so an unturned card
        // stands exactly on base.
        const QRectF place(-size.width() / 2, -drop - size.height(), size.width(), size.height());
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 80));
        painter.drawRoundedRect(place.translated(3, 3), size.width() * 0.08, size.width() * 0.08);
        // Rendered at whole pixels, then scaled to the exact place: a height of 100 gives an image
        // 74 wide for a width of about 73.7.
        painter.drawImage(place, face.render(size.toSize()));
        painter.restore();
    }
}

void chip(QPainter& painter, const QPointF& centre, double diameter, int value, const QColor& color) {
    shadow(painter, centre + QPointF(0, diameter * 0.12), diameter * 0.55, diameter * 0.3);
    const int side = int(std::lround(diameter));
    painter.drawImage(QRectF(centre.x() - diameter / 2, centre.y() - diameter / 2, diameter, diameter),
                      engine::ProceduralArt::chip(value, color).render(QSize(side, side)));
}

void coin(QPainter& painter, const QPointF& centre, double radius, const QString& mark) {
    shadow(painter, centre + QPointF(0, radius * 0.9), radius, radius * 0.3);
    QRadialGradient gold(centre - QPointF(radius * 0.35, radius * 0.35), radius * 1.4);
    gold.setColorAt(0.0, QColor(255, 236, 150));
    gold.setColorAt(0.6, QColor(222, 170, 40));
    gold.setColorAt(1.0, QColor(150, 100, 10));
    painter.setPen(QPen(QColor(130, 85, 5), std::max(1.0, radius * 0.06)));
    painter.setBrush(gold);
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(QPen(QColor(170, 115, 15), std::max(1.0, radius * 0.04)));
    // Without this the inner ring would be filled with the gold gradient again instead of being
    // only a line.
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius * 0.78, radius * 0.78);
    painter.setPen(QColor(120, 75, 0));
    painter.setFont(boldFont(radius * 0.9));
    painter.drawText(QRectF(centre.x() - radius, centre.y() - radius, radius * 2, radius * 2),
                     Qt::AlignCenter, mark);
}

} // namespace core::PaintedProps
