/*
 * Builds the scene's pictures as painter callbacks, each handed to Sprite::fromDrawing with a
 * pixel size and a name. The callbacks work from the rectangle they receive, mixing fractions of
 * it with fixed pixel insets and pen widths. The trail takes its shape from FlightTrail::heightAt,
 * so a change there also changes the drawn curve.
 */
#include "crash/aviator/AviatorArt.h"

#include "crash/aviator/FlightTrail.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace crash::AviatorArt {

engine::Sprite plane() {
    return engine::Sprite::fromDrawing(
        QSize(120, 60),
        [](QPainter& painter, const QRectF& rect) {
            painter.setRenderHint(QPainter::Antialiasing);
            const qreal w = rect.width(), h = rect.height();
            QPainterPath body;
            // Both curves run between the same two tips, given as fractions of the rectangle: at
            // 120 by 60 the left tip is (6, 33) and the right tip (114, 27).
            body.moveTo(rect.left() + 0.05 * w, rect.top() + 0.55 * h);
            body.quadTo(rect.left() + 0.5 * w, rect.top() + 0.25 * h, rect.left() + 0.95 * w,
                        rect.top() + 0.45 * h);
            body.quadTo(rect.left() + 0.5 * w, rect.top() + 0.75 * h, rect.left() + 0.05 * w,
                        rect.top() + 0.55 * h);
            painter.fillPath(body, QColor(0xE5, 0x39, 0x35));
            QPainterPath wing;
            // Only two sides are drawn; filling the path closes the third.
            wing.moveTo(rect.left() + 0.45 * w, rect.top() + 0.45 * h);
            wing.lineTo(rect.left() + 0.3 * w, rect.top() + 0.05 * h);
            wing.lineTo(rect.left() + 0.6 * w, rect.top() + 0.42 * h);
            painter.fillPath(wing, QColor(0xB7, 0x1C, 0x1C));
        },
        QStringLiteral("plane"));
}

engine::Sprite burst() {
    return engine::Sprite::fromDrawing(
        QSize(120, 120),
        [](QPainter& painter, const QRectF& rect) {
            painter.setRenderHint(QPainter::Antialiasing);
            QRadialGradient glow(rect.center(), rect.width() / 2);
            glow.setColorAt(0.0, QColor(255, 240, 120));
            glow.setColorAt(0.5, QColor(255, 120, 30, 220));
            // The last stop is fully transparent and lies at half the width, so on a square
            // picture the glow fades out exactly at the circle's edge.
            glow.setColorAt(1.0, QColor(255, 60, 0, 0));
            painter.setBrush(glow);
            painter.setPen(Qt::NoPen);
            painter.drawEllipse(rect);
        },
        QStringLiteral("burst"));
}

engine::Sprite trail(const QSize& size, double margin) {
    return engine::Sprite::fromDrawing(
        size,
        [margin](QPainter& painter, const QRectF& rect) {
            painter.setRenderHint(QPainter::Antialiasing);
            // Margin and line width are given for a picture 900 wide. At 450 wide the unit is 0.5,
            // so a margin of 40 becomes an inset of 20 pixels.
            const double unit = rect.width() / 900.0;
            const double inset = margin * unit;
            const double width = rect.width();
            // The inset comes off twice, so a height of 0 lies one inset above the bottom edge and
            // a height of 1 one inset below the top.
            const double height = rect.height() - 2 * inset;
            QPainterPath curve;
            constexpr int Steps = 48;
            // The inclusive bound gives 49 points for 48 steps, which makes the last fraction
            // exactly 1 and ends the curve at the right edge.
            for (int i = 0; i <= Steps; ++i) {
                const double fraction = double(i) / Steps;
                const QPointF point(rect.left() + fraction * width,
                                    rect.bottom() - inset - FlightTrail::heightAt(fraction) * height);
                if (i == 0)
                    curve.moveTo(point);
                else
                    curve.lineTo(point);
            }
            // The fill needs a closed outline down to the bottom corners. It is made on a copy so
            // that the stroke below follows the curve alone and not the picture's edges.
            QPainterPath area = curve;
            area.lineTo(rect.right(), rect.bottom());
            area.lineTo(rect.left(), rect.bottom());
            area.closeSubpath();
            QLinearGradient fade(rect.topLeft(), rect.bottomLeft());
            fade.setColorAt(0.0, QColor(229, 57, 53, 150));
            fade.setColorAt(1.0, QColor(229, 57, 53, 25));
            painter.fillPath(area, fade);
            // The line is 5 pixels at 900 wide but never under 2: at 270 wide the scaled 1.5 is
            // raised to 2.
            painter.setPen(
                QPen(QColor(0xE5, 0x39, 0x35), std::max(2.0, 5.0 * unit), Qt::SolidLine, Qt::RoundCap));
            // drawPath also fills with the current brush, so the brush is switched off to leave
            // only the line.
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(curve);
        },
        QStringLiteral("trail"));
}

engine::Sprite tipMarker() {
    return engine::Sprite::fromDrawing(
        QSize(24, 24),
        [](QPainter& painter, const QRectF& rect) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setBrush(QColor(255, 255, 255, 200));
            painter.setPen(Qt::NoPen);
            painter.drawEllipse(rect.adjusted(4, 4, -4, -4));
        },
        QStringLiteral("follow"));
}

std::vector<engine::Sprite> countdown(int count) {
    std::vector<engine::Sprite> pictures;
    // Counting starts at 1, so the picture for second n is at index n - 1; a count of 0 or less
    // gives an empty vector.
    for (int second = 1; second <= count; ++second)
        pictures.push_back(engine::Sprite::fromDrawing(
            QSize(160, 160),
            [second](QPainter& painter, const QRectF& rect) {
                painter.setRenderHint(QPainter::Antialiasing);
                painter.setBrush(QColor(0, 0, 0, 120));
                painter.setPen(QPen(QColor(0xE0, 0x9A, 0x1F), 6));
                // The 6 pixel pen is centred on the outline and reaches 3 pixels beyond it, so the
                // inset of 6 keeps the ring inside the picture.
                painter.drawEllipse(rect.adjusted(6, 6, -6, -6));
                QFont font = painter.font();
                font.setPixelSize(int(rect.height() * 0.5));
                font.setBold(true);
                painter.setFont(font);
                painter.setPen(Qt::white);
                painter.drawText(rect, Qt::AlignCenter, QString::number(second));
            },
            QStringLiteral("countdown%1").arg(second)));
    return pictures;
}

std::vector<engine::Sprite> coins() {
    std::vector<engine::Sprite> pictures;
    // The order of the colours is the order of the returned sprites, which all share one name.
    for (const QColor& color : {QColor(0xFF, 0xC1, 0x07), QColor(0xC0, 0xC0, 0xC0), QColor(0xCD, 0x7F, 0x32)})
        pictures.push_back(engine::Sprite::fromDrawing(
            QSize(40, 40),
            [color](QPainter& painter, const QRectF& rect) {
                painter.setRenderHint(QPainter::Antialiasing);
                painter.setBrush(color);
                painter.setPen(QPen(color.darker(140), 3));
                painter.drawEllipse(rect.adjusted(3, 3, -3, -3));
            },
            QStringLiteral("coin")));
    return pictures;
}

} // namespace crash::AviatorArt
