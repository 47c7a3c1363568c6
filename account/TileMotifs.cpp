/*
 * Paints four small vector pictures with QPainter: a lion's head, a car, a slot machine and a plus
 * badge. Sizes are fractions of one length, or of the given rectangle for the machine, so a
 * picture keeps its proportions at any scale. Later shapes cover earlier ones, which makes the
 * order of the drawing calls the layering. Pen, brush and font are changed on the way and not put
 * back, so a caller that needs its own must save them around the call. The file's private helpers
 * supply the round shading and the symbols on the machine's reels.
 */
#include "account/TileMotifs.h"

#include "core/build/PaintedProps.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace account::TileMotifs {

namespace {

using core::PaintedProps::shadow;

// Shades a disc as if lit from the upper left, by moving the bright spot off the centre. For a
// radius of 10 at the origin the spot is at (-3.5, -4) and the gradient reaches 14; the lower
// right rim lies further out, about 15.3, and takes the darkest colour. The gradient is in painter
// coordinates, so the centre must be that of the shape being filled.
QRadialGradient lit(const QPointF& centre, double radius, const QColor& color) {
    QRadialGradient gradient(centre - QPointF(radius * 0.35, radius * 0.4), radius * 1.4);
    gradient.setColorAt(0.0, color.lighter(150));
    gradient.setColorAt(0.6, color);
    gradient.setColorAt(1.0, color.darker(160));
    return gradient;
}

// The stalks go first so that the fruits cover their lower ends. With a size of 100 the fruits
// have radius 22 and centres 22 to either side, so they just touch in the middle.
void cherries(QPainter& painter, const QPointF& centre, double size) {
    // The lower bound keeps the stalks from fading on tiny reels: a size of 10 would give 0.8 and
    // gets 1.
    painter.setPen(QPen(QColor(40, 120, 40), std::max(1.0, size * 0.08), Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    const QPointF top = centre + QPointF(size * 0.1, -size * 0.45);
    painter.drawLine(top, centre + QPointF(-size * 0.22, size * 0.12));
    painter.drawLine(top, centre + QPointF(size * 0.22, size * 0.16));
    painter.setPen(Qt::NoPen);
    for (const QPointF& at : {QPointF(-size * 0.22, size * 0.2), QPointF(size * 0.22, size * 0.24)}) {
        painter.setBrush(lit(centre + at, size * 0.22, QColor(210, 30, 40)));
        painter.drawEllipse(centre + at, size * 0.22, size * 0.22);
    }
}

// Two mirrored curves run from the left rim over the crown to the right rim, and closing the path
// adds the flat bottom edge. The clapper reuses the same pen and brush; its top at 0.27 of the
// size overlaps the rim at 0.3, so it doesn't hang loose.
void bell(QPainter& painter, const QPointF& centre, double size) {
    QPainterPath shape;
    shape.moveTo(centre + QPointF(-size * 0.4, size * 0.3));
    shape.cubicTo(centre + QPointF(-size * 0.3, size * 0.1), centre + QPointF(-size * 0.36, -size * 0.42),
                  centre + QPointF(0, -size * 0.42));
    shape.cubicTo(centre + QPointF(size * 0.36, -size * 0.42), centre + QPointF(size * 0.3, size * 0.1),
                  centre + QPointF(size * 0.4, size * 0.3));
    shape.closeSubpath();
    painter.setPen(QPen(QColor(140, 90, 0), std::max(0.8, size * 0.04)));
    painter.setBrush(lit(centre, size * 0.4, QColor(245, 190, 30)));
    painter.drawPath(shape);
    painter.drawEllipse(centre + QPointF(0, size * 0.36), size * 0.09, size * 0.09);
}

// The digit is centred both ways in a square of side size, and the font at 0.8 of that leaves it a
// margin.
void seven(QPainter& painter, const QPointF& centre, double size) {
    painter.setPen(QColor(210, 25, 35));
    painter.setFont(core::PaintedProps::boldFont(size * 0.8));
    painter.drawText(QRectF(centre.x() - size / 2, centre.y() - size / 2, size, size), Qt::AlignCenter,
                     QStringLiteral("7"));
}

} // namespace

// Built from back to front: mane, tufts, ears, face, muzzle, eyes, nose and mouth. Moving a step
// up or down changes what hides what.
void lion(QPainter& painter, const QPointF& centre, double r) {
    shadow(painter, centre + QPointF(0, r * 0.95), r * 0.9, r * 0.2);
    const QColor mane(190, 90, 20);
    painter.setPen(Qt::NoPen);
    painter.setBrush(lit(centre, r, mane));
    painter.drawEllipse(centre, r * 0.82, r * 0.82);
    // Twelve tufts, one every 30 degrees, alternate between two browns. Their centres lie at 0.68
    // r and their radius is 0.32 r, so the mane ends exactly at r. Neighbouring centres are about
    // 0.35 r apart, less than a tuft's width, which leaves no gaps in the ring.
    for (int i = 0; i < 12; ++i) {
        const double angle = 2.0 * std::numbers::pi * i / 12.0;
        const QPointF tuft = centre + QPointF(std::cos(angle), std::sin(angle)) * r * 0.68;
        painter.setBrush(lit(tuft, r * 0.32, i % 2 ? mane : mane.darker(115)));
        painter.drawEllipse(tuft, r * 0.32, r * 0.32);
    }
    const QColor fur(245, 190, 70);
    // The side factor mirrors a part about the vertical axis. The ears sit about 0.62 r from the
    // centre, so the face drawn later covers their inner halves and they seem to grow from behind
    // it.
    for (const double side : {-1.0, 1.0}) {
        const QPointF ear = centre + QPointF(side * r * 0.42, -r * 0.46);
        painter.setBrush(fur.darker(110));
        painter.drawEllipse(ear, r * 0.16, r * 0.16);
        painter.setBrush(QColor(230, 140, 110));
        painter.drawEllipse(ear, r * 0.08, r * 0.08);
    }
    painter.setBrush(lit(centre, r * 0.6, fur));
    painter.drawEllipse(centre, r * 0.6, r * 0.58);
    painter.setBrush(QColor(255, 240, 205));
    // Each pad reaches 0.06 r past the middle line, so the two merge into one muzzle.
    for (const double side : {-1.0, 1.0})
        painter.drawEllipse(centre + QPointF(side * r * 0.14, r * 0.24), r * 0.2, r * 0.16);
    for (const double side : {-1.0, 1.0}) {
        const QPointF eye = centre + QPointF(side * r * 0.24, -r * 0.12);
        painter.setBrush(QColor(30, 20, 10));
        painter.drawEllipse(eye, r * 0.08, r * 0.09);
        painter.setBrush(Qt::white);
        // The glint is moved the same way in both eyes, not mirrored, to agree with the light from
        // the upper left.
        painter.drawEllipse(eye + QPointF(-r * 0.025, -r * 0.03), r * 0.028, r * 0.028);
    }
    painter.setBrush(QColor(90, 45, 30));
    painter.drawPolygon(QPolygonF{centre + QPointF(-r * 0.12, r * 0.06), centre + QPointF(r * 0.12, r * 0.06),
                                  centre + QPointF(0, r * 0.2)});
    painter.setPen(QPen(QColor(90, 45, 30), std::max(1.0, r * 0.04), Qt::SolidLine, Qt::RoundCap));
    // The mouth line starts at the tip of the nose, 0.2 r below the centre, so the two join.
    painter.drawLine(centre + QPointF(0, r * 0.2), centre + QPointF(0, r * 0.3));
}

// The outline starts at the lower rear corner and goes along the sill, around the nose on the
// right and back over the roof. Negative y is up, and centre is the middle of the length, not of
// the height: the roof is at -2.3 units and the sill at 0.7.
void car(QPainter& painter, const QPointF& centre, double length) {
    // One unit is a tenth of the length. For a length of 200 it is 20, which puts the wheel hubs
    // 62 to either side with tyres of radius 21.
    const double u = length / 10.0;
    shadow(painter, centre + QPointF(0, u * 1.6), u * 5.2, u * 0.5);
    QPainterPath body;
    body.moveTo(centre + QPointF(-5.0 * u, 0.7 * u));
    body.lineTo(centre + QPointF(5.0 * u, 0.7 * u));
    body.quadTo(centre + QPointF(5.3 * u, -0.2 * u), centre + QPointF(4.6 * u, -0.5 * u));
    body.lineTo(centre + QPointF(1.8 * u, -1.0 * u));
    body.quadTo(centre + QPointF(0.8 * u, -2.3 * u), centre + QPointF(-0.6 * u, -2.3 * u));
    body.lineTo(centre + QPointF(-2.0 * u, -2.3 * u));
    body.quadTo(centre + QPointF(-3.0 * u, -2.2 * u), centre + QPointF(-3.6 * u, -1.1 * u));
    body.lineTo(centre + QPointF(-5.0 * u, -0.9 * u));
    body.closeSubpath();
    QLinearGradient paint(centre + QPointF(0, -2.3 * u), centre + QPointF(0, 0.7 * u));
    paint.setColorAt(0.0, QColor(255, 110, 100));
    paint.setColorAt(0.5, QColor(220, 30, 35));
    paint.setColorAt(1.0, QColor(130, 10, 20));
    painter.setPen(QPen(QColor(80, 0, 10), std::max(1.0, u * 0.12)));
    painter.setBrush(paint);
    painter.drawPath(body);

    QPainterPath glass;
    glass.moveTo(centre + QPointF(1.4 * u, -1.05 * u));
    glass.quadTo(centre + QPointF(0.6 * u, -2.0 * u), centre + QPointF(-0.6 * u, -2.0 * u));
    glass.lineTo(centre + QPointF(-1.9 * u, -2.0 * u));
    glass.quadTo(centre + QPointF(-2.7 * u, -1.9 * u), centre + QPointF(-3.1 * u, -1.05 * u));
    glass.closeSubpath();
    QLinearGradient sky(centre + QPointF(0, -2.0 * u), centre + QPointF(0, -1.0 * u));
    sky.setColorAt(0.0, QColor(220, 240, 255));
    sky.setColorAt(1.0, QColor(90, 140, 190));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sky);
    painter.drawPath(glass);
    painter.setBrush(QColor(130, 10, 20));
    // The pillar splits the glass into two windows. It overlaps the glass by 0.05 units above and
    // below, so no sliver of sky shows at its ends.
    painter.drawRect(QRectF(centre + QPointF(-0.75 * u, -2.05 * u), QSizeF(0.3 * u, 1.05 * u)));
    // A racing stripe and the headlight.
    painter.setBrush(QColor(255, 255, 255, 220));
    painter.drawRect(QRectF(centre + QPointF(-4.9 * u, -0.35 * u), QSizeF(9.7 * u, 0.3 * u)));
    painter.setBrush(QColor(255, 230, 120));
    painter.drawEllipse(centre + QPointF(4.7 * u, -0.25 * u), 0.3 * u, 0.2 * u);

    // The wheels come last because their hubs lie on the sill line, and the upper half of each
    // tyre has to cover the body.
    for (const double x : {-3.1, 3.1}) {
        const QPointF hub = centre + QPointF(x * u, 0.7 * u);
        painter.setBrush(QColor(25, 25, 28));
        painter.drawEllipse(hub, 1.05 * u, 1.05 * u);
        QRadialGradient rim(hub - QPointF(0.2 * u, 0.2 * u), 0.8 * u);
        rim.setColorAt(0.0, QColor(250, 250, 250));
        rim.setColorAt(1.0, QColor(130, 130, 140));
        painter.setBrush(rim);
        painter.drawEllipse(hub, 0.55 * u, 0.55 * u);
        painter.setBrush(QColor(60, 60, 70));
        painter.drawEllipse(hub, 0.18 * u, 0.18 * u);
    }
}

// The width follows the height unless the area is too narrow: an area of 200 by 100 gives a height
// of 98 and a width of 93.1. The body is moved left by 6% of its width to make room for the lever.
// The knob then ends 0.69 widths right of the area's centre, and the area has at least 0.71 there.
void cabinet(QPainter& painter, const QRectF& area) {
    const double height = area.height() * 0.98;
    const double width = std::min(area.width() * 0.7, height * 0.95);
    const QRectF body(area.center().x() - width / 2 - width * 0.06, area.center().y() - height / 2, width,
                      height);
    shadow(painter, QPointF(body.center().x(), body.bottom()), width * 0.6, height * 0.06);

    // The lever on the right, behind the body.
    const QPointF pivot(body.right(), body.center().y() + height * 0.05);
    const QPointF knob(body.right() + width * 0.16, body.top() + height * 0.12);
    painter.setPen(QPen(QColor(170, 170, 180), std::max(1.5, width * 0.05), Qt::SolidLine, Qt::RoundCap));
    // The rod starts inside the mount, which is painted after it and hides its foot.
    painter.drawLine(pivot + QPointF(width * 0.1, 0), knob);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(90, 90, 100));
    // The mount begins slightly inside the body's edge. The body is painted later and covers that
    // part, so no seam shows.
    painter.drawRoundedRect(
        QRectF(pivot.x() - width * 0.02, pivot.y() - height * 0.07, width * 0.14, height * 0.14),
        width * 0.03, width * 0.03);
    painter.setBrush(lit(knob, width * 0.09, QColor(220, 30, 40)));
    painter.drawEllipse(knob, width * 0.09, width * 0.09);

    QLinearGradient paint(body.topLeft(), body.topRight());
    paint.setColorAt(0.0, QColor(150, 20, 40));
    paint.setColorAt(0.45, QColor(230, 60, 70));
    paint.setColorAt(1.0, QColor(120, 10, 30));
    painter.setPen(QPen(QColor(240, 190, 70), std::max(1.0, width * 0.03)));
    painter.setBrush(paint);
    painter.drawRoundedRect(body, width * 0.12, width * 0.12);

    // The lit marquee with its bulbs.
    const QRectF marquee(body.left() + width * 0.1, body.top() + height * 0.06, width * 0.8, height * 0.18);
    QLinearGradient gold(marquee.topLeft(), marquee.bottomLeft());
    gold.setColorAt(0.0, QColor(255, 225, 120));
    gold.setColorAt(1.0, QColor(190, 120, 20));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gold);
    painter.drawRoundedRect(marquee, marquee.height() * 0.4, marquee.height() * 0.4);
    for (int i = 0; i < 5; ++i) {
        // The bulbs sit at 0.14, 0.32, 0.5, 0.68 and 0.86 of the marquee's width, which is
        // symmetric about its middle.
        const QPointF bulb(marquee.left() + marquee.width() * (0.14 + 0.18 * i), marquee.center().y());
        painter.setBrush(i % 2 ? QColor(255, 255, 230) : QColor(255, 120, 60));
        painter.drawEllipse(bulb, marquee.height() * 0.2, marquee.height() * 0.2);
    }

    // The window onto three reels: a cherry, a seven and a bell.
    const QRectF window(body.left() + width * 0.1, body.top() + height * 0.32, width * 0.8, height * 0.36);
    painter.setBrush(QColor(60, 10, 20));
    // Growing the window by 2% of the width on each side leaves a dark frame around the drums, and
    // the same colour shows between them.
    painter.drawRoundedRect(window.adjusted(-width * 0.02, -width * 0.02, width * 0.02, width * 0.02),
                            width * 0.06, width * 0.06);
    const double reel = window.width() / 3.0;
    for (int i = 0; i < 3; ++i) {
        // Each drum takes the middle 90% of its third. In a window 90 wide the drums are 27 wide
        // and start at 1.5, 31.5 and 61.5.
        const QRectF drum(window.left() + reel * i + reel * 0.05, window.top(), reel * 0.9, window.height());
        // Grey at both ends and white in the middle makes the flat strip look like a drum turning
        // towards the viewer.
        QLinearGradient shade(drum.topLeft(), drum.bottomLeft());
        shade.setColorAt(0.0, QColor(175, 175, 180));
        shade.setColorAt(0.5, QColor(255, 255, 255));
        shade.setColorAt(1.0, QColor(175, 175, 180));
        // Needed on every pass: the seven leaves its red pen on the painter, and the next drum
        // would get a red outline.
        painter.setPen(Qt::NoPen);
        painter.setBrush(shade);
        painter.drawRoundedRect(drum, reel * 0.1, reel * 0.1);
        // The shorter side decides, so a symbol stays within its drum whether that is tall or
        // wide.
        const double size = std::min(drum.width(), drum.height()) * 0.9;
        if (i == 0)
            cherries(painter, drum.center(), size);
        else if (i == 1)
            seven(painter, drum.center(), size);
        else
            bell(painter, drum.center(), size);
    }

    // The coin tray.
    const QRectF tray(body.left() + width * 0.18, body.bottom() - height * 0.2, width * 0.64, height * 0.1);
    painter.setBrush(QColor(50, 10, 20));
    painter.drawRoundedRect(tray, tray.height() * 0.4, tray.height() * 0.4);
}

// The disc is filled first and the plus is two white bars crossing at the centre. Each bar ends
// 0.55 r from the centre, well inside the rim, and since both are opaque white their overlap can't
// be seen.
void plusBadge(QPainter& painter, const QPointF& centre, double r) {
    shadow(painter, centre + QPointF(0, r * 0.9), r * 0.9, r * 0.25);
    painter.setPen(QPen(QColor(130, 80, 0), std::max(1.0, r * 0.08)));
    painter.setBrush(lit(centre, r, QColor(240, 180, 30)));
    painter.drawEllipse(centre, r, r);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(centre.x() - r * 0.55, centre.y() - r * 0.15, r * 1.1, r * 0.3), r * 0.1,
                            r * 0.1);
    painter.drawRoundedRect(QRectF(centre.x() - r * 0.15, centre.y() - r * 0.55, r * 0.3, r * 1.1), r * 0.1,
                            r * 0.1);
}

} // namespace account::TileMotifs
