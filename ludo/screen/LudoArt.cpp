/*
 * Draws the game's small pictures in code, so the tokens, star, dice face, crown and emoji need no
 * image files. Each function hands Sprite::fromDrawing a pixel size and a painting function, and
 * nearly all measures are fractions of the rectangle that function receives. The functions share
 * no state; colours come in as arguments, and cornerColor supplies the four player colours.
 */
#include "ludo/screen/LudoArt.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <numbers>

namespace ludo::LudoArt {

QColor cornerColor(int colorIndex) {
    static const std::array<QColor, 4> colors{QColor(46, 160, 79), QColor(41, 128, 215), QColor(244, 196, 48),
                                              QColor(214, 48, 49)};
    // The double modulo brings any index into 0 to 3, negative ones too: 5 gives 1, and -1 gives
    // (-1 + 4) % 4 = 3, the last colour.
    return colors[((colorIndex % 4) + 4) % 4];
}

engine::Sprite token(const QColor& color) {
    // The colour is captured by value, so the drawing does not depend on the caller's reference
    // when it runs.
    return engine::Sprite::fromDrawing(QSize(64, 64), [color](QPainter& painter, const QRectF& rect) {
        painter.setRenderHint(QPainter::Antialiasing);
        // The larger margin at the bottom leaves room for the shadow: the body ends at 88% of the
        // height and the shadow, shifted down by 8%, at 96%, still inside the sprite.
        const QRectF body = rect.adjusted(rect.width() * 0.08, rect.height() * 0.04, -rect.width() * 0.08,
                                          -rect.height() * 0.12);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 90));
        painter.drawEllipse(body.translated(0, rect.height() * 0.08));
        // The gradient's centre sits up and left of the body's centre, which makes the light seem
        // to fall from that side.
        QRadialGradient shade(body.center() - QPointF(body.width() * 0.2, body.height() * 0.2),
                              body.width() * 0.7);
        shade.setColorAt(0.0, color.lighter(160));
        shade.setColorAt(1.0, color.darker(130));
        painter.setBrush(shade);
        painter.setPen(QPen(Qt::white, rect.width() * 0.07));
        painter.drawEllipse(body);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 200));
        const double inner = body.width() * 0.22;
        painter.drawEllipse(body.center(), inner, inner);
    });
}

engine::Sprite star(const QColor& color) {
    return engine::Sprite::fromDrawing(QSize(40, 40), [color](QPainter& painter, const QRectF& rect) {
        painter.setRenderHint(QPainter::Antialiasing);
        QPolygonF points;
        const QPointF centre = rect.center();
        for (int i = 0; i < 10; ++i) {
            const double radius = (i % 2 == 0 ? 0.45 : 0.2) * rect.width();
            // Ten corners at 36 degree steps, outer and inner in turn, make five points. The start
            // at -90 degrees puts the first tip at the top, because y grows downwards here. At 40
            // pixels the radii are 18 and 8.
            const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
            points << centre + QPointF(std::cos(angle) * radius, std::sin(angle) * radius);
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawPolygon(points);
    });
}

engine::Sprite diceFace() {
    return engine::Sprite::fromDrawing(QSize(80, 80), [](QPainter& painter, const QRectF& rect) {
        painter.setRenderHint(QPainter::Antialiasing);
        const double radius = rect.width() * 0.18;
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 90));
        // Shadow and face are both 4 pixels narrower and 6 lower than the sprite, pushed to
        // opposite corners, so the shadow shows only along the right and bottom edges.
        painter.drawRoundedRect(rect.adjusted(4, 6, 0, 0), radius, radius);
        QLinearGradient shade(rect.topLeft(), rect.bottomRight());
        shade.setColorAt(0.0, Qt::white);
        shade.setColorAt(1.0, QColor(210, 210, 210));
        painter.setBrush(shade);
        painter.setPen(QPen(QColor(160, 160, 160), 1.5));
        painter.drawRoundedRect(rect.adjusted(0, 0, -4, -6), radius, radius);
    });
}

engine::Sprite crown() {
    return engine::Sprite::fromDrawing(QSize(60, 44), [](QPainter& painter, const QRectF& rect) {
        painter.setRenderHint(QPainter::Antialiasing);
        const double w = rect.width();
        const double h = rect.height();
        QPolygonF shape;
        // The outline runs from the left tip through the first dip, middle peak, second dip and
        // right tip, then along the narrower base. At 60 by 44 the peak is at (30, 0) and the base
        // runs from x 52.8 back to 7.2.
        shape << rect.topLeft() + QPointF(0, h * 0.25) << rect.topLeft() + QPointF(w * 0.25, h * 0.55)
              << rect.topLeft() + QPointF(w * 0.5, 0) << rect.topLeft() + QPointF(w * 0.75, h * 0.55)
              << rect.topLeft() + QPointF(w, h * 0.25) << rect.topLeft() + QPointF(w * 0.88, h)
              << rect.topLeft() + QPointF(w * 0.12, h);
        painter.setPen(QPen(QColor(160, 110, 0), 2));
        painter.setBrush(QColor(255, 200, 40));
        painter.drawPolygon(shape);
    });
}

engine::Sprite emoji(int number) {
    return engine::Sprite::fromDrawing(QSize(96, 96), [number](QPainter& painter, const QRectF& rect) {
        painter.setRenderHint(QPainter::Antialiasing);
        const double w = rect.width();
        const QPointF c = rect.center();
        // Offsets from the centre in parts of the width, for both axes, so shapes keep their
        // proportions; y grows downwards.
        const auto at = [&](double x, double y) { return c + QPointF(x * w, y * w); };
        // The heart has no face, so it is drawn and left before the head, eyes and mouth below.
        if (number == 6) {
            QPainterPath heart;
            heart.moveTo(at(0, 0.36));
            heart.cubicTo(at(-0.5, 0.02), at(-0.3, -0.42), at(0, -0.18));
            heart.cubicTo(at(0.3, -0.42), at(0.5, 0.02), at(0, 0.36));
            painter.setPen(QPen(QColor(140, 0, 20), 2));
            painter.setBrush(QColor(230, 40, 70));
            painter.drawPath(heart);
            return;
        }
        painter.setPen(QPen(QColor(170, 110, 0), 2));
        painter.setBrush(number == 4 ? QColor(240, 110, 60) : QColor(255, 204, 50));
        painter.drawEllipse(rect.adjusted(3, 3, -3, -3));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(60, 30, 10));
        painter.drawEllipse(at(-0.16, -0.1), w * 0.06, w * 0.08);
        painter.drawEllipse(at(0.16, -0.1), w * 0.06, w * 0.08);
        QPen mouth(QColor(60, 30, 10), w * 0.05, Qt::SolidLine, Qt::RoundCap);
        painter.setPen(mouth);
        painter.setBrush(Qt::NoBrush);
        const QRectF lips(at(-0.22, 0.02), at(0.22, 0.3));
        switch (number) {
        case 1:
            // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three
            // o'clock. From 200 over 140 degrees is the lower side of the ellipse, a smile; case 3
            // takes the upper side, from 20 to 160, for a frown.
            painter.drawArc(lips, 200 * 16, 140 * 16);
            break;
        case 2:
            painter.setBrush(QColor(120, 20, 20));
            painter.drawChord(lips.adjusted(0, -w * 0.1, 0, 0), 180 * 16, 180 * 16);
            break;
        case 3:
            painter.drawArc(lips.translated(0, w * 0.16), 20 * 16, 140 * 16);
            break;
        case 4:
            painter.drawLine(at(-0.28, -0.26), at(-0.06, -0.18));
            painter.drawLine(at(0.28, -0.26), at(0.06, -0.18));
            painter.drawLine(at(-0.14, 0.22), at(0.14, 0.22));
            break;
        // Number 5 and any number without a case of its own get the round open mouth.
        default:
            painter.setBrush(QColor(120, 20, 20));
            painter.drawEllipse(at(0, 0.2), w * 0.08, w * 0.1);
            break;
        }
    });
}

} // namespace ludo::LudoArt
