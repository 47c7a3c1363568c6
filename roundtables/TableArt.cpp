/*
 * Paints the tables' backdrop and small pictures in code, without image files. felt() paints
 * straight into an image from the back layer to the front, while the others hand a drawing
 * function to Sprite::fromDrawing. Those functions capture nothing and measure in hundredths of
 * the width they are given, so they hold no state and scale with the picture.
 */
#include "roundtables/TableArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

namespace roundtables {

QImage TableArt::felt(const QColor& colour, const QRectF& table, const QSize& size) {
    // A new image's pixels are undefined, so the room has to fill the whole rectangle first.
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF rect(QPointF(0, 0), QSizeF(size));
    // One pixel of the 1280-wide screen: 2 at a width of 2560. Heights use it too, so a size of
    // other proportions than 1280 x 720 shifts the table vertically against the picture.
    const double unit = rect.width() / 1280.0;
    QRadialGradient room(rect.center(), rect.width() * 0.7);
    room.setColorAt(0.0, colour.darker(220));
    room.setColorAt(1.0, colour.darker(420));
    painter.fillRect(rect, room);

    const QRectF top(rect.left() + table.left() * unit, rect.top() + table.top() * unit, table.width() * unit,
                     table.height() * unit);
    // A third of the height, capped at 150: a table 420 high gets 140, one 480 high gets 150
    // instead of 160.
    const double radius = std::min(150.0, table.height() / 3) * unit;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 110));
    // Drawn before the wood, which covers all of the shadow but the strip showing below it.
    painter.drawRoundedRect(top.translated(0, 8 * unit), radius, radius);
    QLinearGradient wood(top.topLeft(), top.bottomLeft());
    wood.setColorAt(0.0, QColor(0x8A, 0x5A, 0x2B));
    wood.setColorAt(0.5, QColor(0x5C, 0x3A, 0x1A));
    wood.setColorAt(1.0, QColor(0x3E, 0x26, 0x10));
    painter.setBrush(wood);
    painter.drawRoundedRect(top, radius, radius);

    const double rail = 18 * unit;
    // Taking the rail off the radius as well keeps inner and outer corners concentric: 140 becomes
    // 122.
    const QRectF cloth = top.adjusted(rail, rail, -rail, -rail);
    // The gradient reaches past the sides, which lie at 0.5 / 0.55, or 0.91 of its radius, so the
    // full darkness falls only towards the corners.
    QRadialGradient shade(cloth.center(), cloth.width() * 0.55);
    shade.setColorAt(0.0, colour.lighter(135));
    shade.setColorAt(0.7, colour);
    shade.setColorAt(1.0, colour.darker(170));
    painter.setBrush(shade);
    painter.drawRoundedRect(cloth, radius - rail, radius - rail);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0xE8, 0xC0, 0x6A, 150), 2 * unit));
    // Centred 2 units outside the cloth and 2 wide, the gold line lies on the wood, 1 to 3 units
    // from the edge.
    painter.drawRoundedRect(cloth.adjusted(-2 * unit, -2 * unit, 2 * unit, 2 * unit), radius - rail,
                            radius - rail);
    painter.setPen(QPen(QColor(255, 255, 255, 28), 3 * unit, Qt::DashLine));
    // The radius gives up 18 and then 26 units, so the table has to be more than 132 high for
    // these corners to stay round.
    painter.drawRoundedRect(cloth.adjusted(26 * unit, 26 * unit, -26 * unit, -26 * unit),
                            radius - rail - 26 * unit, radius - rail - 26 * unit);
    // Ends painting while the image is still in place, before it is returned.
    painter.end();
    return image;
}

engine::Sprite TableArt::silhouette() {
    return engine::Sprite::fromDrawing(
        QSize(100, 100),
        [](QPainter& painter, const QRectF& rect) {
            painter.setRenderHint(QPainter::Antialiasing);
            const double unit = rect.width() / 100.0;
            QPainterPath disc;
            disc.addEllipse(rect.adjusted(2 * unit, 2 * unit, -2 * unit, -2 * unit));
            QLinearGradient shade(rect.topLeft(), rect.bottomLeft());
            shade.setColorAt(0.0, QColor(0x5A, 0x6B, 0x7D));
            shade.setColorAt(1.0, QColor(0x2F, 0x3A, 0x46));
            painter.setPen(QPen(QColor(255, 255, 255, 120), 2 * unit));
            painter.setBrush(shade);
            painter.drawPath(disc);
            // Set after the disc is drawn, so it cuts only head and shoulders. The shoulders reach
            // from y 64 to 132 and would otherwise hang out below the disc.
            painter.setClipPath(disc);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0xC9, 0xD3, 0xDD));
            painter.drawEllipse(QPointF(rect.center().x(), rect.top() + 38 * unit), 17 * unit, 19 * unit);
            painter.drawEllipse(QPointF(rect.center().x(), rect.top() + 98 * unit), 36 * unit, 34 * unit);
        },
        QStringLiteral("silhouette"));
}

engine::Sprite TableArt::emptySeat() {
    return engine::Sprite::fromDrawing(
        QSize(100, 100),
        [](QPainter& painter, const QRectF& rect) {
            painter.setRenderHint(QPainter::Antialiasing);
            const double unit = rect.width() / 100.0;
            painter.setBrush(QColor(0, 0, 0, 60));
            painter.setPen(QPen(QColor(255, 255, 255, 150), 3 * unit, Qt::DashLine));
            // The inset leaves room for the pen: half of its 3 units falls outside the ellipse,
            // still 2.5 units from the border.
            painter.drawEllipse(rect.adjusted(4 * unit, 4 * unit, -4 * unit, -4 * unit));
        },
        QStringLiteral("empty seat"));
}

engine::Sprite TableArt::chipRing() {
    return engine::Sprite::fromDrawing(
        QSize(100, 100),
        [](QPainter& painter, const QRectF& rect) {
            painter.setRenderHint(QPainter::Antialiasing);
            const double unit = rect.width() / 100.0;
            QRadialGradient glow(rect.center(), rect.width() / 2);
            // The stops are shares of the radius 50: clear up to 36, brightest at 43, clear again
            // at 50, so the chip in the middle stays uncovered.
            glow.setColorAt(0.72, QColor(255, 215, 90, 0));
            glow.setColorAt(0.86, QColor(255, 215, 90, 170));
            glow.setColorAt(1.0, QColor(255, 215, 90, 0));
            painter.setPen(Qt::NoPen);
            painter.setBrush(glow);
            painter.drawEllipse(rect);
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(QColor(0xFF, 0xD5, 0x4F), 4 * unit));
            // Radius 40 with a pen of 4 covers 38 to 42, just inside the brightest part of the
            // glow.
            painter.drawEllipse(rect.adjusted(10 * unit, 10 * unit, -10 * unit, -10 * unit));
        },
        QStringLiteral("chip ring"));
}

engine::Sprite TableArt::timerDisc() {
    return engine::Sprite::fromDrawing(
        QSize(100, 100),
        [](QPainter& painter, const QRectF& rect) {
            painter.setRenderHint(QPainter::Antialiasing);
            const double unit = rect.width() / 100.0;
            const QRectF face = rect.adjusted(5 * unit, 5 * unit, -5 * unit, -5 * unit);
            // The light sits 12 units above the middle. The gradient's radius is 54 and the lower
            // edge is 57 away, so the bottom of the face takes the darkest colour.
            QRadialGradient shade(face.center() - QPointF(0, 12 * unit), face.width() * 0.6);
            shade.setColorAt(0.0, QColor(60, 60, 70, 230));
            shade.setColorAt(1.0, QColor(10, 10, 14, 230));
            painter.setPen(QPen(QColor(0xE8, 0xC0, 0x6A), 4 * unit));
            painter.setBrush(shade);
            painter.drawEllipse(face);
        },
        QStringLiteral("timer disc"));
}

} // namespace roundtables
