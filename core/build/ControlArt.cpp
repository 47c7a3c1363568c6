/*
 * Paints the faces of the form controls as sprites, each from a drawing function handed to
 * Sprite::fromDrawing with a size and a name. The drawings take their geometry from the rectangle
 * they are given, with a few fixed limits for thin edges. Faces that lie over one another share
 * their geometry: both switches go through track, which calls knob, and the check mark repeats the
 * check box's outline. A change to one face of a pair must therefore be made to the other.
 */
#include "core/build/ControlArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace core {

namespace {

// Paints a shadow disc slightly lower, then the face over it. The face's light sits up and to the
// left of the centre, so the knob darkens towards the lower right. The painter's pen and brush are
// left changed.
void knob(QPainter& painter, const QPointF& centre, double radius) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 70));
    painter.drawEllipse(centre + QPointF(0, radius * 0.12), radius, radius);
    QRadialGradient face(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.4);
    face.setColorAt(0.0, QColor(255, 255, 255));
    face.setColorAt(1.0, QColor(200, 200, 205));
    painter.setPen(QPen(QColor(140, 140, 150), std::max(1.0, radius * 0.06)));
    painter.setBrush(face);
    painter.drawEllipse(centre, radius, radius);
}

// Expects a rectangle wider than it is high, since the round ends and the knob are sized from the
// height. For 96 by 52 at the origin the body is 94 by 50, the end radius 25, the inset 5 and the
// knob radius 20, which puts the knob's centre at x = 26 when off and x = 70 when on.
void track(QPainter& painter, const QRectF& rect, const QColor& color, bool on) {
    const QRectF body = rect.adjusted(1, 1, -1, -1);
    const double radius = body.height() / 2;
    QLinearGradient shade(body.topLeft(), body.bottomLeft());
    // Darker at the top than at the bottom, so the track looks sunken.
    shade.setColorAt(0.0, color.darker(125));
    shade.setColorAt(1.0, color.lighter(110));
    painter.setPen(QPen(color.darker(160), std::max(1.0, body.height() * 0.05)));
    painter.setBrush(shade);
    painter.drawRoundedRect(body, radius, radius);
    const double inset = body.height() * 0.1;
    const double knobRadius = radius - inset;
    const double x = on ? body.right() - inset - knobRadius : body.left() + inset + knobRadius;
    knob(painter, QPointF(x, body.center().y()), knobRadius);
}

} // namespace

engine::Sprite ControlArt::inputField() {
    return engine::Sprite::fromDrawing(
        QSize(400, 56),
        [](QPainter& painter, const QRectF& rect) {
            painter.setRenderHint(QPainter::Antialiasing);
            const QRectF well = rect.adjusted(1, 1, -1, -1);
            // At 56 high the well is 54, which gives a radius of 11.88; the limit of 12 stops
            // taller fields from growing rounder.
            const double radius = std::min(well.height() * 0.22, 12.0);
            painter.setPen(QPen(QColor(150, 158, 175), 1.5));
            painter.setBrush(Qt::white);
            painter.drawRoundedRect(well, radius, radius);
            // The shade fades out within 10 units of the top, or a third of a low well. Past its
            // last stop a gradient keeps that stop's colour, here transparent, so filling the
            // whole well tints only the top.
            QLinearGradient shade(well.topLeft(),
                                  QPointF(well.left(), well.top() + std::min(10.0, well.height() / 3)));
            shade.setColorAt(0.0, QColor(0, 0, 0, 40));
            shade.setColorAt(1.0, QColor(0, 0, 0, 0));
            painter.setPen(Qt::NoPen);
            painter.setBrush(shade);
            painter.drawRoundedRect(well.adjusted(1, 1, -1, 0), radius, radius);
        },
        QStringLiteral("input field"));
}

engine::Sprite ControlArt::checkBox() {
    return engine::Sprite::fromDrawing(
        QSize(64, 64),
        [](QPainter& painter, const QRectF& rect) {
            painter.setRenderHint(QPainter::Antialiasing);
            // The outline is inset by its full width, and a stroke lies half on each side of its
            // path, so it stays inside the sprite. At 64 wide the edge is 4.48 and the box 55.04.
            const double edge = std::max(1.5, rect.width() * 0.07);
            const QRectF box = rect.adjusted(edge, edge, -edge, -edge);
            QLinearGradient shade(box.topLeft(), box.bottomLeft());
            shade.setColorAt(0.0, QColor(225, 228, 235));
            shade.setColorAt(1.0, QColor(255, 255, 255));
            painter.setPen(QPen(QColor(120, 130, 150), edge));
            painter.setBrush(shade);
            painter.drawRoundedRect(box, box.width() * 0.2, box.width() * 0.2);
        },
        QStringLiteral("check box"));
}

engine::Sprite ControlArt::checkMark(const QColor& color) {
    // color is captured by value, so the drawing does not depend on the caller's object still
    // existing.
    return engine::Sprite::fromDrawing(
        QSize(64, 64),
        [color](QPainter& painter, const QRectF& rect) {
            painter.setRenderHint(QPainter::Antialiasing);
            // The same edge and box as in checkBox, so the filled box covers the empty one
            // exactly.
            const double edge = std::max(1.5, rect.width() * 0.07);
            const QRectF box = rect.adjusted(edge, edge, -edge, -edge);
            painter.setPen(QPen(color.darker(140), edge));
            painter.setBrush(color);
            painter.drawRoundedRect(box, box.width() * 0.2, box.width() * 0.2);
            QPainterPath tick;
            // The tick's corners are fractions of the box: at 64 by 64 it runs from about (16.6,
            // 33.1) down to (27.6, 44.1) and up to (47.4, 21.0).
            tick.moveTo(box.left() + box.width() * 0.22, box.top() + box.height() * 0.52);
            tick.lineTo(box.left() + box.width() * 0.42, box.top() + box.height() * 0.72);
            tick.lineTo(box.left() + box.width() * 0.78, box.top() + box.height() * 0.3);
            painter.setPen(QPen(Qt::white, box.width() * 0.14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            // drawPath fills as well as strokes, so the brush is cleared to leave the tick a plain
            // line.
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(tick);
        },
        QStringLiteral("check mark"));
}

engine::Sprite ControlArt::switchOff() {
    return engine::Sprite::fromDrawing(
        QSize(96, 52),
        [](QPainter& painter, const QRectF& rect) {
            painter.setRenderHint(QPainter::Antialiasing);
            // Grey and with the knob at the left; switchOn differs only in colour and knob side.
            track(painter, rect, QColor(120, 124, 135), false);
        },
        QStringLiteral("switch off"));
}

engine::Sprite ControlArt::switchOn(const QColor& color) {
    return engine::Sprite::fromDrawing(
        QSize(96, 52),
        [color](QPainter& painter, const QRectF& rect) {
            painter.setRenderHint(QPainter::Antialiasing);
            track(painter, rect, color, true);
        },
        QStringLiteral("switch on"));
}

} // namespace core
