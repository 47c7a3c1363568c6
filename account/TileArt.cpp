/*
 * Paints the game tiles in code: a lit rounded background, a picture chosen by key, a dark band
 * for the caption and an outline. TileArt::tile looks the key up in scenes(), a table built on
 * first use, and hands the painter it finds, along with the colour, to the sprite's drawing
 * function; an unlisted key gets chipStack. The painters here size their shapes from the rectangle
 * or measure they are given, so pictures scale with the tile. Pens and brushes carry over from one
 * shape to the next, so order matters, both for what covers what and for which settings apply.
 */
#include "account/TileArt.h"

#include "account/TileMotifs.h"

#include "core/build/PaintedProps.h"

#include <QFont>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <functional>
#include <numbers>

namespace account {

namespace {

using Scene = std::function<void(QPainter&, const QRectF&)>;

using core::PaintedProps::boldFont;
using core::PaintedProps::shadow;

// Cards fanned from below the picture's middle.
void fan(QPainter& painter, const QRectF& area, const QStringList& codes, double spread) {
    // Card size follows the height of the area alone, so a narrow area does not shrink the fan.
    core::PaintedProps::cardFan(painter, QPointF(area.center().x(), area.bottom()), area.height() * 0.8,
                                codes, spread);
}

// Cards side by side, upright.
void row(QPainter& painter, const QRectF& area, const QStringList& codes) {
    const double height = area.height() * 0.8;
    // Cards keep a width to height ratio of 140 to 190. In an area 200 wide and 100 high, a card
    // is 80 high and about 59 wide.
    const double width = height * 140.0 / 190.0;
    // The step leaves a gap of a tenth of a card until the area gets too narrow, then the cards
    // close up and overlap. With the 200 by 100 area, three cards step by about 65, but four would
    // step by 200 / 4 = 50, less than a card's width.
    const double step = std::min(width * 1.1, area.width() / double(codes.size()));
    // Centre of the first card, set so that the whole row is centred: three cards at a step of 65
    // start 65 left of the middle, and a single card sits on it.
    const double left = area.center().x() - step * double(codes.size() - 1) / 2.0;
    // Each card is drawn as a fan of one with no spread, which keeps it upright.
    for (qsizetype i = 0; i < codes.size(); ++i)
        core::PaintedProps::cardFan(painter,
                                    QPointF(left + step * double(i), area.bottom() - area.height() * 0.06),
                                    height, {codes[i]}, 0.0);
}

void chip(QPainter& painter, const QPointF& centre, double diameter, int value, const QColor& color) {
    core::PaintedProps::chip(painter, centre, diameter, value, color);
}

// A gold padlock, for a private table.
void padlock(QPainter& painter, const QPointF& centre, double size) {
    const QRectF body(centre.x() - size * 0.4, centre.y() - size * 0.1, size * 0.8, size * 0.6);
    painter.setPen(QPen(QColor(150, 100, 10), size * 0.12, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // The shackle. Qt counts arc angles in sixteenths of a degree, anticlockwise from three
    // o'clock, so 180 * 16 is the upper half. The rectangle's middle lies at -0.45 + 0.35 = -0.1
    // of size, which is the body's top edge, so the arch ends exactly there and the body, painted
    // next, covers its round caps.
    painter.drawArc(QRectF(centre.x() - size * 0.26, centre.y() - size * 0.45, size * 0.52, size * 0.7), 0,
                    180 * 16);
    QLinearGradient gold(body.topLeft(), body.bottomLeft());
    gold.setColorAt(0.0, QColor(255, 220, 110));
    gold.setColorAt(1.0, QColor(190, 130, 20));
    painter.setPen(QPen(QColor(120, 75, 0), std::max(1.0, size * 0.04)));
    painter.setBrush(gold);
    painter.drawRoundedRect(body, size * 0.1, size * 0.1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(90, 55, 0));
    // The keyhole is a circle with a slot below it. The circle reaches 0.03 of size below the
    // body's middle, where the slot starts, so the two overlap and read as one shape.
    painter.drawEllipse(QPointF(centre.x(), body.center().y() - size * 0.04), size * 0.07, size * 0.07);
    painter.drawRect(QRectF(centre.x() - size * 0.03, body.center().y(), size * 0.06, size * 0.16));
}

void die(QPainter& painter, const QPointF& centre, double side, double angle, int pips) {
    // Drawn before the rotation, so the shadow stays level under a tilted die.
    shadow(painter, centre + QPointF(0, side * 0.45), side * 0.6, side * 0.22);
    painter.save();
    painter.translate(centre);
    painter.rotate(angle);
    // The origin is now the die's centre, so the body is laid out around zero and turns about its
    // own middle.
    const QRectF body(-side / 2, -side / 2, side, side);
    QLinearGradient shade(body.topLeft(), body.bottomRight());
    shade.setColorAt(0.0, QColor(255, 255, 255));
    shade.setColorAt(1.0, QColor(205, 205, 212));
    painter.setPen(QPen(QColor(120, 120, 130), std::max(1.0, side * 0.03)));
    painter.setBrush(shade);
    painter.drawRoundedRect(body, side * 0.2, side * 0.2);
    // Pip places on a grid from -1 to 1 in both directions, with y pointing down. They are scaled
    // by 0.26 of the side when drawn, so a corner pip of radius 0.09 reaches 0.35 from the middle,
    // well within the half side of 0.5.
    static const QHash<int, QList<QPointF>> Pips{{1, {{0, 0}}},
                                                 {2, {{-1, -1}, {1, 1}}},
                                                 {3, {{-1, -1}, {0, 0}, {1, 1}}},
                                                 {4, {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}},
                                                 {5, {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}}},
                                                 {6, {{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}}}};
    painter.setPen(Qt::NoPen);
    painter.setBrush(pips == 1 ? QColor(200, 30, 40) : QColor(25, 25, 35));
    // A number outside 1 to 6 finds no entry and leaves the face blank.
    for (const QPointF& at : Pips.value(pips))
        painter.drawEllipse(at * side * 0.26, side * 0.09, side * 0.09);
    painter.restore();
}

void wheel(QPainter& painter, const QRectF& area, const QList<QColor>& sectors) {
    // The shorter side decides, so the wheel stays round and fits an area of any proportion.
    const double radius = std::min(area.width(), area.height()) * 0.48;
    const QPointF centre = area.center();
    shadow(painter, centre + QPointF(0, radius * 0.95), radius * 1.1, radius * 0.25);
    painter.setPen(QPen(QColor(110, 70, 10), std::max(1.0, radius * 0.04)));
    QRadialGradient rim(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.5);
    rim.setColorAt(0.0, QColor(250, 215, 120));
    rim.setColorAt(1.0, QColor(140, 90, 20));
    painter.setBrush(rim);
    painter.drawEllipse(centre, radius, radius);
    const double inner = radius * 0.84;
    const QRectF ring(centre.x() - inner, centre.y() - inner, inner * 2, inner * 2);
    const double step = 360.0 / double(sectors.size());
    painter.setPen(QPen(QColor(240, 220, 170), std::max(0.5, radius * 0.012)));
    for (qsizetype i = 0; i < sectors.size(); ++i) {
        painter.setBrush(sectors[i]);
        // Pie angles are also in sixteenths of a degree, starting here from twelve o'clock and
        // going anticlockwise. With 12 sectors the step is 30 degrees, so sector 1 starts at 120 *
        // 16 = 1920 and spans 480. Starts are worked out from i and not by adding rounded spans:
        // for 37 sectors the span rounds up to 156, and 37 of those would come to 5772 where a
        // full circle is 5760.
        painter.drawPie(ring, int(std::lround((90.0 + step * double(i)) * 16)), int(std::lround(step * 16)));
    }
    QRadialGradient hub(centre - QPointF(radius * 0.1, radius * 0.1), radius * 0.4);
    hub.setColorAt(0.0, QColor(255, 240, 190));
    hub.setColorAt(1.0, QColor(160, 110, 30));
    painter.setPen(Qt::NoPen);
    // The dark disc covers the points of the pies, which turns the sectors into a ring around the
    // hub.
    painter.setBrush(QColor(30, 60, 35));
    painter.drawEllipse(centre, inner * 0.55, inner * 0.55);
    painter.setBrush(hub);
    painter.drawEllipse(centre, radius * 0.2, radius * 0.2);
    // The ball, white with a highlight.
    const QPointF ball = centre + QPointF(std::cos(-0.9), std::sin(-0.9)) * inner * 0.78;
    painter.setBrush(QColor(250, 250, 250));
    painter.drawEllipse(ball, radius * 0.07, radius * 0.07);
}

// One green sector and 18 pairs of red and black make 37. The last one is black and meets the
// green, so no two neighbours share a colour.
QList<QColor> rouletteSectors() {
    QList<QColor> colours{QColor(20, 140, 60)};
    for (int i = 0; i < 18; ++i)
        colours << QColor(200, 30, 35) << QColor(25, 25, 30);
    return colours;
}

QList<QColor> brightSectors() {
    const QList<QColor> palette{QColor(230, 60, 50), QColor(245, 180, 30), QColor(60, 170, 80),
                                QColor(40, 120, 220)};
    QList<QColor> colours;
    // The count must be a multiple of the palette's size for the ring to close well: the last of
    // 12 is blue beside the first red, whereas a thirteenth would be red again.
    for (int i = 0; i < 12; ++i)
        colours << palette[i % palette.size()];
    return colours;
}

void plane(QPainter& painter, const QRectF& area) {
    // The curve it climbs, filled beneath.
    const QPointF start(area.left() + area.width() * 0.06, area.bottom() - area.height() * 0.06);
    // The end of the curve, which is also where the aeroplane is placed.
    const QPointF nose(area.right() - area.width() * 0.2, area.top() + area.height() * 0.3);
    QPainterPath curve(start);
    // The control point is level with the start, so the curve leaves flat and steepens towards the
    // nose.
    curve.quadTo(QPointF(nose.x() - area.width() * 0.2, start.y()), nose);
    // A copy is closed for the fill, straight down from the nose and back along the base. The
    // original stays open so that the stroke follows the climb alone.
    QPainterPath under = curve;
    under.lineTo(nose.x(), start.y());
    under.closeSubpath();
    QLinearGradient glow(area.topLeft(), area.bottomLeft());
    glow.setColorAt(0.0, QColor(230, 40, 60, 150));
    glow.setColorAt(1.0, QColor(230, 40, 60, 20));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawPath(under);
    painter.setPen(
        QPen(QColor(255, 70, 80), std::max(1.5, area.height() * 0.035), Qt::SolidLine, Qt::RoundCap));
    // Without this the open curve would be filled too, since Qt closes a path for filling with a
    // straight line between its ends.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(curve);

    // The aeroplane is drawn in these units around its own middle, pointing right. Its body runs
    // from -6 to 6, so it is 12 * 0.05 = 0.6 of the area's height long.
    const double unit = area.height() * 0.05;
    painter.save();
    painter.translate(nose);
    // A negative angle turns anticlockwise on screen, which lifts the nose.
    painter.rotate(-22);
    QPainterPath body;
    body.moveTo(6 * unit, 0);
    body.cubicTo(5 * unit, -1.3 * unit, -5 * unit, -1.3 * unit, -6 * unit, -0.4 * unit);
    body.lineTo(-6 * unit, 0.6 * unit);
    body.cubicTo(-5 * unit, 1.2 * unit, 5 * unit, 1.2 * unit, 6 * unit, 0);
    QPainterPath wing;
    wing.moveTo(1.5 * unit, 0);
    wing.lineTo(-1.5 * unit, 4.5 * unit);
    wing.lineTo(-3 * unit, 4.5 * unit);
    wing.lineTo(-1.2 * unit, 0);
    wing.closeSubpath();
    // The second wing of the same path. It lies above the body, as y is negative, and is a little
    // shorter than the one below: 4 units against 4.5.
    wing.moveTo(1.5 * unit, -0.3 * unit);
    wing.lineTo(-1 * unit, -4 * unit);
    wing.lineTo(-2.4 * unit, -4 * unit);
    wing.lineTo(-1.2 * unit, -0.3 * unit);
    wing.closeSubpath();
    QPainterPath tail;
    tail.moveTo(-4.5 * unit, -0.4 * unit);
    tail.lineTo(-6.2 * unit, -3 * unit);
    tail.lineTo(-6.8 * unit, -3 * unit);
    tail.lineTo(-6 * unit, 0);
    tail.closeSubpath();
    QLinearGradient paint(QPointF(0, -2 * unit), QPointF(0, 2 * unit));
    paint.setColorAt(0.0, QColor(255, 110, 110));
    paint.setColorAt(1.0, QColor(170, 10, 25));
    painter.setPen(QPen(QColor(90, 0, 10), std::max(1.0, unit * 0.15)));
    painter.setBrush(QColor(150, 10, 25));
    // Wings and tail go first, so the body painted over them hides where they join.
    painter.drawPath(wing);
    painter.drawPath(tail);
    painter.setBrush(paint);
    painter.drawPath(body);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 230, 255));
    painter.drawEllipse(QPointF(3.6 * unit, -0.35 * unit), 0.9 * unit, 0.45 * unit);
    painter.restore();
}

void reels(QPainter& painter, const QRectF& area, bool fourth) {
    const int count = fourth ? 4 : 3;
    const double height = area.height() * 0.84;
    // A reel takes an equal share of the width unless that would make it wider than 0.72 of its
    // height. In an area 200 by 100 the height is 84: three reels are limited by height to about
    // 60 each, four by width to 46.
    const double width = std::min(area.width() * 0.92 / count, height * 0.72);
    const double left = area.center().x() - width * count / 2.0;
    // The frame stands out by 0.12 of a reel on each side, hence the 0.24 added to both the width
    // and the height.
    const QRectF frame(left - width * 0.12, area.center().y() - height / 2 - width * 0.12,
                       width * count + width * 0.24, height + width * 0.24);
    QLinearGradient gold(frame.topLeft(), frame.bottomLeft());
    gold.setColorAt(0.0, QColor(250, 210, 90));
    gold.setColorAt(1.0, QColor(150, 95, 15));
    painter.setPen(QPen(QColor(100, 60, 0), std::max(1.0, width * 0.04)));
    painter.setBrush(gold);
    painter.drawRoundedRect(frame, width * 0.18, width * 0.18);
    // Symbols and inks are read by the same index and need an entry for each reel. The fourth
    // entry is used only when fourth is set.
    const QStringList symbols{QStringLiteral("7"), QStringLiteral("\u2605"), QStringLiteral("7"),
                              QStringLiteral("\u2666")};
    const QList<QColor> inks{QColor(210, 25, 35), QColor(235, 170, 20), QColor(210, 25, 35),
                             QColor(40, 110, 210)};
    for (int i = 0; i < count; ++i) {
        // A margin of 0.05 on each side lets the gold frame show between neighbouring reels.
        const QRectF window(left + width * i + width * 0.05, area.center().y() - height / 2, width * 0.9,
                            height);
        // Grey at both ends and white in the middle makes the flat window look like a curved drum.
        QLinearGradient drum(window.topLeft(), window.bottomLeft());
        drum.setColorAt(0.0, QColor(170, 170, 175));
        drum.setColorAt(0.5, QColor(255, 255, 255));
        drum.setColorAt(1.0, QColor(170, 170, 175));
        painter.setPen(Qt::NoPen);
        painter.setBrush(drum);
        painter.drawRoundedRect(window, width * 0.08, width * 0.08);
        painter.setPen(inks[i]);
        painter.setFont(boldFont(height * 0.5));
        painter.drawText(window, Qt::AlignCenter, symbols[i]);
    }
    // Drawn last and slightly transparent, so the line crosses the symbols without hiding them.
    painter.setPen(QPen(QColor(230, 40, 50, 200), std::max(1.0, height * 0.03)));
    painter.drawLine(QPointF(frame.left(), area.center().y()), QPointF(frame.right(), area.center().y()));
}

void ludoBoard(QPainter& painter, const QRectF& area) {
    const double side = std::min(area.width(), area.height()) * 0.96;
    const QRectF board(area.center().x() - side / 2, area.center().y() - side / 2, side, side);
    shadow(painter, board.center() + QPointF(0, side * 0.5), side * 0.6, side * 0.1);
    painter.setPen(QPen(QColor(60, 60, 60), std::max(1.0, side * 0.015)));
    painter.setBrush(QColor(250, 250, 245));
    painter.drawRoundedRect(board, side * 0.05, side * 0.05);
    // The board is 15 cells across: a yard of 6, an arm of 3 and another yard of 6. The positions
    // below are built from this.
    const double cell = side / 15.0;
    const QList<QColor> colours{QColor(220, 40, 40), QColor(40, 160, 70), QColor(240, 190, 20),
                                QColor(40, 100, 210)};
    // Clockwise from the top left. colours uses the same order, and so do the lanes and triangles
    // further down, so index 0 is red throughout.
    const QList<QPointF> corners{board.topLeft(), board.topLeft() + QPointF(9 * cell, 0),
                                 board.topLeft() + QPointF(9 * cell, 9 * cell),
                                 board.topLeft() + QPointF(0, 9 * cell)};
    painter.setPen(Qt::NoPen);
    for (qsizetype i = 0; i < corners.size(); ++i) {
        const QRectF yard(corners[i], QSizeF(6 * cell, 6 * cell));
        painter.setBrush(colours[i]);
        painter.drawRect(yard);
        painter.setBrush(QColor(255, 255, 255));
        painter.drawRect(yard.adjusted(cell, cell, -cell, -cell));
        painter.setBrush(colours[i]);
        // Offsets in cells from the yard's corner. The white square runs from 1 to 5, and circles
        // at 2 and 4 with a radius of 0.6 cover 1.4 to 4.6, so they stay inside it.
        for (const QPointF offset : {QPointF(2, 2), QPointF(4, 2), QPointF(2, 4), QPointF(4, 4)})
            painter.drawEllipse(yard.topLeft() + offset * cell, cell * 0.6, cell * 0.6);
    }
    // The home lanes and the centre triangles.
    const QPointF centre = board.center();
    // Left, top, right and bottom. Each lane is 5 cells long and leaves the outermost cell of its
    // arm white: the left one covers cells 1 to 6, and the right one starts at 7.5 + 1.5 = 9 and
    // ends at 14.
    const QList<QRectF> lanes{QRectF(board.left() + cell, centre.y() - cell / 2, 5 * cell, cell),
                              QRectF(centre.x() - cell / 2, board.top() + cell, cell, 5 * cell),
                              QRectF(centre.x() + 1.5 * cell, centre.y() - cell / 2, 5 * cell, cell),
                              QRectF(centre.x() - cell / 2, centre.y() + 1.5 * cell, cell, 5 * cell)};
    const QList<QColor> laneColours{colours[0], colours[1], colours[2], colours[3]};
    // Corners of the 3 by 3 centre square, clockwise from the top left. An edge of 3 and 0 joins
    // the bottom left to the top left, so triangle 0 is the left one and continues the red lane.
    const QList<QPointF> tips{
        board.topLeft() + QPointF(6 * cell, 6 * cell), board.topLeft() + QPointF(9 * cell, 6 * cell),
        board.topLeft() + QPointF(9 * cell, 9 * cell), board.topLeft() + QPointF(6 * cell, 9 * cell)};
    for (qsizetype i = 0; i < lanes.size(); ++i) {
        painter.setBrush(laneColours[i]);
        painter.drawRect(lanes[i]);
    }
    // Left, top, right and bottom triangles meet in the centre.
    const QList<std::pair<int, int>> edges{{3, 0}, {0, 1}, {1, 2}, {2, 3}};
    for (qsizetype i = 0; i < edges.size(); ++i) {
        painter.setBrush(colours[i]);
        painter.drawPolygon(QPolygonF{tips[edges[i].first], tips[edges[i].second], centre});
    }
    painter.setPen(QPen(QColor(120, 120, 120), std::max(0.5, side * 0.006)));
    painter.setBrush(Qt::NoBrush);
    for (int i = 6; i <= 9; ++i) {
        painter.drawLine(QPointF(board.left(), board.top() + i * cell),
                         QPointF(board.left() + 6 * cell, board.top() + i * cell));
        painter.drawLine(QPointF(board.left() + 9 * cell, board.top() + i * cell),
                         QPointF(board.right(), board.top() + i * cell));
        painter.drawLine(QPointF(board.left() + i * cell, board.top()),
                         QPointF(board.left() + i * cell, board.top() + 6 * cell));
        painter.drawLine(QPointF(board.left() + i * cell, board.top() + 9 * cell),
                         QPointF(board.left() + i * cell, board.bottom()));
    }
}

void ball(QPainter& painter, const QPointF& centre, double radius, const QColor& colour,
          const QString& mark) {
    shadow(painter, centre + QPointF(0, radius * 0.9), radius, radius * 0.3);
    // The light's centre is moved up and left, which puts the highlight there. The far edge is
    // about 0.53 + 1 = 1.53 radii from it, past the gradient's 1.3, and Qt fills what lies beyond
    // with the last, darkest colour.
    QRadialGradient sphere(centre - QPointF(radius * 0.35, radius * 0.4), radius * 1.3);
    sphere.setColorAt(0.0, colour.lighter(170));
    sphere.setColorAt(0.5, colour);
    sphere.setColorAt(1.0, colour.darker(180));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sphere);
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(Qt::white);
    painter.setFont(boldFont(radius));
    painter.drawText(QRectF(centre.x() - radius, centre.y() - radius, radius * 2, radius * 2),
                     Qt::AlignCenter, mark);
}

void colourBalls(QPainter& painter, const QRectF& area, const QString& badge) {
    // The width limit keeps the side balls inside: each reaches 1.9 + 1 = 2.9 radii from the
    // middle, at most 2.9 * 0.16 = 0.464 of the width.
    const double radius = std::min(area.height() * 0.3, area.width() * 0.16);
    const QPointF centre = area.center() + QPointF(0, area.height() * 0.05);
    ball(painter, centre + QPointF(-radius * 1.9, radius * 0.25), radius, QColor(220, 40, 50),
         QStringLiteral("3"));
    ball(painter, centre + QPointF(radius * 1.9, radius * 0.25), radius, QColor(40, 170, 80),
         QStringLiteral("7"));
    // Last and slightly larger, so it stands in front. Its centre is about 1.99 radii from each
    // side ball's, less than the 2.1 their radii add up to, so it just overlaps them.
    ball(painter, centre - QPointF(0, radius * 0.35), radius * 1.1, QColor(140, 60, 200),
         QStringLiteral("5"));
    if (badge.isEmpty())
        return;
    // The tag is drawn after the balls, in the top right corner, so its text stays readable where
    // they meet.
    const QRectF tag(area.right() - area.width() * 0.3, area.top(), area.width() * 0.3, area.height() * 0.28);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 230));
    painter.drawRoundedRect(tag, tag.height() * 0.4, tag.height() * 0.4);
    painter.setPen(QColor(90, 30, 120));
    painter.setFont(boldFont(tag.height() * 0.62));
    painter.drawText(tag, Qt::AlignCenter, badge);
}

// The picture for keys without one of their own. The 1000 chip comes last and overlaps the two
// beside it.
void chipStack(QPainter& painter, const QRectF& area) {
    const double diameter = area.height() * 0.62;
    chip(painter, area.center() + QPointF(-diameter * 0.55, diameter * 0.2), diameter, 100,
         QColor(40, 110, 210));
    chip(painter, area.center() + QPointF(diameter * 0.55, diameter * 0.2), diameter, 500,
         QColor(200, 40, 50));
    chip(painter, area.center() - QPointF(0, diameter * 0.2), diameter, 1000, QColor(30, 30, 35));
}

// The table is filled by a lambda that runs once, on the first call; later calls return the same
// object, so the reference stays valid. Keys are case-sensitive and must match what the callers of
// tile pass.
const QHash<QString, Scene>& scenes() {
    static const QHash<QString, Scene> Drawings = [] {
        QHash<QString, Scene> drawings;
        // A run and a joker, in a suit of its own for each kind of rummy table.
        drawings.insert("point", [](QPainter& p, const QRectF& a) {
            fan(p, a, {"rs7", "rs8", "rs9", "jkr1"}, 14);
        });
        drawings.insert("pool", [](QPainter& p, const QRectF& a) {
            fan(p, a, {"rp10", "rpj", "rpq", "jkr1"}, 14);
        });
        drawings.insert("deal", [](QPainter& p, const QRectF& a) {
            fan(p, a, {"bp4", "bp5", "bp6", "jkr2"}, 14);
        });
        drawings.insert("PrivateTable", [](QPainter& p, const QRectF& a) {
            fan(p, a, {"bl5", "bl6", "bl7", "jkr2"}, 14);
            // The lock is placed from the right and bottom edges in parts of the height. Half its
            // body is 0.4 * 0.36 = 0.144 of the height, less than the 0.2 it stands in from the
            // edge, so it stays in the picture.
            padlock(p, QPointF(a.right() - a.height() * 0.2, a.bottom() - a.height() * 0.28),
                    a.height() * 0.36);
        });
        drawings.insert("teenpatti", [](QPainter& p, const QRectF& a) {
            fan(p, a, {"rpa", "bla", "rsa"}, 16);
        });
        drawings.insert("JackpotTeenPatti", [](QPainter& p, const QRectF& a) {
            fan(p, a, {"rpk", "rpq", "rpj"}, 16);
            chip(p, QPointF(a.right() - a.height() * 0.25, a.bottom() - a.height() * 0.25), a.height() * 0.45,
                 1000, QColor(235, 180, 30));
        });
        drawings.insert("PokerGamePlay", [](QPainter& p, const QRectF& a) {
            // Moving both side edges by the same amount shifts the fan left without resizing it,
            // which makes room for the chips on the right.
            fan(p, a.adjusted(-a.width() * 0.15, 0, -a.width() * 0.15, 0), {"bla", "blk"}, 14);
            chip(p, QPointF(a.right() - a.height() * 0.35, a.bottom() - a.height() * 0.3), a.height() * 0.5,
                 100, QColor(40, 110, 210));
            chip(p, QPointF(a.right() - a.height() * 0.2, a.bottom() - a.height() * 0.45), a.height() * 0.5,
                 500, QColor(200, 40, 50));
        });
        drawings.insert("AndarBahar", [](QPainter& p, const QRectF& a) { row(p, a, {"bl10", "rpq"}); });
        drawings.insert("AndarBaharPlus", [](QPainter& p, const QRectF& a) {
            // Only the right edge moves in, so the row's centre shifts left by half of that, 0.06
            // of the width, away from the badge.
            row(p, a.adjusted(0, 0, -a.width() * 0.12, 0), {"bp10", "rsq"});
            TileMotifs::plusBadge(p, QPointF(a.right() - a.height() * 0.24, a.top() + a.height() * 0.3),
                                  a.height() * 0.24);
        });
        drawings.insert("Baccarat", [](QPainter& p, const QRectF& a) { fan(p, a, {"rs9", "bp8"}, 22); });
        drawings.insert("DragonTiger", [](QPainter& p, const QRectF& a) { row(p, a, {"rsk", "", "bp7"}); });
        drawings.insert("RedBlack", [](QPainter& p, const QRectF& a) { row(p, a, {"rpa", "bla"}); });
        drawings.insert("SevenUpDown", [](QPainter& p, const QRectF& a) {
            // Two dice 1.2 sides apart, tilted opposite ways, with faces that add up to 7.
            const double side = a.height() * 0.5;
            die(p, a.center() + QPointF(-side * 0.6, side * 0.1), side, -12, 3);
            die(p, a.center() + QPointF(side * 0.6, -side * 0.1), side, 10, 4);
        });
        drawings.insert("JhandiMunda", [](QPainter& p, const QRectF& a) {
            // Smaller dice, as three stand side by side: together they span 2 * 1.05 + 1 = 3.1
            // sides, about 1.3 times the area's height before tilting.
            const double side = a.height() * 0.42;
            die(p, a.center() + QPointF(-side * 1.05, side * 0.25), side, -10, 6);
            die(p, a.center() + QPointF(0, -side * 0.25), side, 6, 1);
            die(p, a.center() + QPointF(side * 1.05, side * 0.25), side, 14, 5);
        });
        drawings.insert("HeadTail", [](QPainter& p, const QRectF& a) {
            const double radius = a.height() * 0.34;
            core::PaintedProps::coin(p, a.center() + QPointF(-radius * 0.75, radius * 0.15), radius,
                                     QStringLiteral("H"));
            core::PaintedProps::coin(p, a.center() + QPointF(radius * 0.75, -radius * 0.15), radius,
                                     QStringLiteral("T"));
        });
        drawings.insert("Roulette", [](QPainter& p, const QRectF& a) { wheel(p, a, rouletteSectors()); });
        drawings.insert("Roulette2D", [](QPainter& p, const QRectF& a) { wheel(p, a, rouletteSectors()); });
        // The wheel behind, the game's own mascot in front of it.
        drawings.insert("AnimalRoulette", [](QPainter& p, const QRectF& a) {
            // The wheel gives up the right 0.3 of the width and is centred in the rest. The lion
            // is drawn afterwards so that it stands in front.
            wheel(p, a.adjusted(0, 0, -a.width() * 0.3, 0), brightSectors());
            TileMotifs::lion(p, QPointF(a.right() - a.height() * 0.42, a.center().y() + a.height() * 0.08),
                             a.height() * 0.4);
        });
        drawings.insert("CarRoulette", [](QPainter& p, const QRectF& a) {
            // The top edge rises by 0.04 of the height and the bottom by 0.2, leaving 0.84 of it
            // for a wheel that sits higher, clear of most of the car.
            wheel(p, a.adjusted(0, -a.height() * 0.04, 0, -a.height() * 0.2), brightSectors());
            TileMotifs::car(p, QPointF(a.center().x(), a.bottom() - a.height() * 0.2), a.width() * 0.8);
        });
        // A painter that takes just the painter and the area can be stored directly; those with
        // further arguments need a lambda to fix them.
        drawings.insert("Aviator", plane);
        drawings.insert("InstantSlot", [](QPainter& p, const QRectF& a) { reels(p, a, false); });
        drawings.insert("SlotGame", [](QPainter& p, const QRectF& a) { reels(p, a, true); });
        drawings.insert("KitSlot", TileMotifs::cabinet);
        drawings.insert("LudoOffline", ludoBoard);
        drawings.insert("ColorPrediction", [](QPainter& p, const QRectF& a) { colourBalls(p, a, {}); });
        drawings.insert("ColorPrediction30",
                        [](QPainter& p, const QRectF& a) { colourBalls(p, a, QStringLiteral("30s")); });
        return drawings;
    }();
    return Drawings;
}

} // namespace

// Lets a caller tell a picture of its own from the stand-by chips, which tile returns without any
// sign that the key was not found.
bool TileArt::hasDrawing(const QString& key) {
    return scenes().contains(key);
}

engine::Sprite TileArt::tile(const QString& key, const QSize& size, const QColor& color) {
    // The painter is copied out of the table, and the drawing function captures it and the colour
    // by value, so it depends on none of this call's arguments when it runs.
    const Scene scene = scenes().value(key, chipStack);
    return engine::Sprite::fromDrawing(
        size,
        [scene, color](QPainter& painter, const QRectF& rect) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            const double radius = std::min(rect.width(), rect.height()) * 0.1;
            // The light sits above the middle by a fifth of the height, so the tile is brighter at
            // the top and darkens towards the lower corners.
            QRadialGradient light(rect.center() - QPointF(0, rect.height() * 0.2), rect.width() * 0.8);
            light.setColorAt(0.0, color.lighter(150));
            light.setColorAt(1.0, color.darker(140));
            QPainterPath outline;
            // The inset leaves room for the outline, half of which falls outside its path: on a
            // tile 150 wide the pen is 1.8 and 0.9 of it lies beyond.
            outline.addRoundedRect(rect.adjusted(1, 1, -1, -1), radius, radius);
            painter.setPen(Qt::NoPen);
            painter.setBrush(light);
            painter.drawPath(outline);

            painter.save();
            // Keeps the picture and the band within the rounded corners. The restore below has to
            // come before the outline, or the clip would cut away the outer half of its stroke.
            painter.setClipPath(outline);
            const double band = rect.height() * TileArt::CaptionBand;
            // The picture ends 0.04 of the height above the caption band, with margins of 0.08 at
            // the sides and 0.07 at the top. On a tile 200 by 200 it is 168 wide and starts 14
            // down.
            const QRectF picture = rect.adjusted(rect.width() * 0.08, rect.height() * 0.07,
                                                 -rect.width() * 0.08, -band - rect.height() * 0.04);
            scene(painter, picture);
            // Painted over the picture, so anything that hangs below its area is darkened under
            // the band. Only the background for the caption is drawn here, not its text.
            QLinearGradient dark(QPointF(0, rect.bottom() - band), rect.bottomLeft());
            dark.setColorAt(0.0, QColor(0, 0, 0, 150));
            dark.setColorAt(1.0, QColor(0, 0, 0, 200));
            painter.setPen(Qt::NoPen);
            painter.setBrush(dark);
            painter.drawRect(QRectF(rect.left(), rect.bottom() - band, rect.width(), band));
            painter.restore();

            // Last of all, so that the line also runs over the ends of the band.
            painter.setPen(QPen(color.lighter(170), std::max(1.0, rect.width() * 0.012)));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(outline);
        },
        QStringLiteral("tile"));
}

} // namespace account
