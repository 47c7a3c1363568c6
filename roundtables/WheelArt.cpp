/*
 * Draws the table pictures with QPainter inside callbacks handed to Sprite::fromDrawing, together
 * with a pixel size and a name. The public methods choose size, colours and name, while the
 * helpers above them draw what several pictures share: centred text, the die's body and the face
 * symbols. Measures are mostly fractions of the rectangle the callback receives, so shapes follow
 * its size. Later strokes cover earlier ones, which makes the drawing order part of each layered
 * picture.
 */
#include "roundtables/WheelArt.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

#include <algorithm>

namespace roundtables {

namespace {

// Leaves its font and pen set on the painter, so anything drawn afterwards must choose its own.
void centredText(QPainter& painter, const QRectF& box, const QString& text, double size,
                 const QColor& colour) {
    QFont font = painter.font();
    font.setBold(true);
    // The fraction is cut off, and the floor of 1 is there because QFont accepts only pixel sizes
    // above zero.
    font.setPixelSize(qMax(1, int(size)));
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(box, Qt::AlignCenter, text);
}

// The symbol of a face inside box: the four suits, a smiling face and a flag.
void faceSymbol(QPainter& painter, const QRectF& box, int face) {
    const QColor red(0xC0, 0x1F, 0x2A);
    const QColor black(0x1B, 0x1B, 0x1B);
    const double w = box.width();
    const QPointF c = box.center();
    QPainterPath path;
    switch (face) {
    case 1: // heart
        // Starts at the lower tip, since y grows downwards. The first curve swells left and ends
        // in the notch at 0.18w above the centre; the second mirrors it on the right and returns
        // to the tip, closing the outline.
        path.moveTo(c.x(), c.y() + w * 0.35);
        path.cubicTo(c.x() - w * 0.55, c.y() - w * 0.05, c.x() - w * 0.25, c.y() - w * 0.5, c.x(),
                     c.y() - w * 0.18);
        path.cubicTo(c.x() + w * 0.25, c.y() - w * 0.5, c.x() + w * 0.55, c.y() - w * 0.05, c.x(),
                     c.y() + w * 0.35);
        painter.fillPath(path, red);
        break;
    case 2: // spade
        // The heart's scheme upside down: from the top tip, one curve swells right and down to the
        // middle and its mirror image comes back up on the left. The triangle added below forms
        // the stem.
        path.moveTo(c.x(), c.y() - w * 0.38);
        path.cubicTo(c.x() + w * 0.55, c.y() + w * 0.02, c.x() + w * 0.25, c.y() + w * 0.4, c.x(),
                     c.y() + w * 0.12);
        path.cubicTo(c.x() - w * 0.25, c.y() + w * 0.4, c.x() - w * 0.55, c.y() + w * 0.02, c.x(),
                     c.y() - w * 0.38);
        path.addPolygon(
            QPolygonF({QPointF(c.x(), c.y() + w * 0.1), QPointF(c.x() + w * 0.12, c.y() + w * 0.38),
                       QPointF(c.x() - w * 0.12, c.y() + w * 0.38)}));
        painter.fillPath(path, black);
        break;
    case 3: // diamond
        path.addPolygon(QPolygonF({QPointF(c.x(), c.y() - w * 0.4), QPointF(c.x() + w * 0.28, c.y()),
                                   QPointF(c.x(), c.y() + w * 0.4), QPointF(c.x() - w * 0.28, c.y())}));
        painter.fillPath(path, red);
        break;
    case 4: // club
        // The circles and the stem overlap, so they are painted one by one with the brush; each is
        // filled solid wherever it crosses another. Pen and brush stay changed afterwards.
        painter.setPen(Qt::NoPen);
        painter.setBrush(black);
        painter.drawEllipse(QPointF(c.x(), c.y() - w * 0.17), w * 0.16, w * 0.16);
        painter.drawEllipse(QPointF(c.x() - w * 0.18, c.y() + w * 0.06), w * 0.16, w * 0.16);
        painter.drawEllipse(QPointF(c.x() + w * 0.18, c.y() + w * 0.06), w * 0.16, w * 0.16);
        painter.drawPolygon(QPolygonF({QPointF(c.x(), c.y()), QPointF(c.x() + w * 0.12, c.y() + w * 0.38),
                                       QPointF(c.x() - w * 0.12, c.y() + w * 0.38)}));
        break;
    case 5: // face
        painter.setPen(QPen(black, w * 0.05));
        painter.setBrush(QColor(0xF4, 0xC4, 0x30));
        painter.drawEllipse(c, w * 0.36, w * 0.36);
        painter.setBrush(black);
        painter.drawEllipse(QPointF(c.x() - w * 0.13, c.y() - w * 0.1), w * 0.04, w * 0.04);
        painter.drawEllipse(QPointF(c.x() + w * 0.13, c.y() - w * 0.1), w * 0.04, w * 0.04);
        painter.setBrush(Qt::NoBrush);
        // Qt measures arc angles in sixteenths of a degree, counter-clockwise from three o'clock.
        // Starting at -20 degrees and sweeping -140 runs clockwise through the bottom to -160,
        // which gives the upturned mouth. A positive sweep would go over the top instead.
        painter.drawArc(QRectF(c.x() - w * 0.2, c.y() - w * 0.12, w * 0.4, w * 0.32), -20 * 16, -140 * 16);
        break;
    // Takes 6 and also any number outside 1 to 5, so an unexpected face still yields a picture.
    default: // flag
        painter.setPen(QPen(black, w * 0.06));
        painter.drawLine(QPointF(c.x() - w * 0.25, c.y() - w * 0.38),
                         QPointF(c.x() - w * 0.25, c.y() + w * 0.38));
        path.addPolygon(QPolygonF({QPointF(c.x() - w * 0.22, c.y() - w * 0.36),
                                   QPointF(c.x() + w * 0.35, c.y() - w * 0.18),
                                   QPointF(c.x() - w * 0.22, c.y() + w * 0.02)}));
        painter.fillPath(path, QColor(0x1F, 0x8A, 0x3C));
        break;
    }
}

void dieBody(QPainter& painter, const QRectF& rect) {
    painter.setRenderHint(QPainter::Antialiasing);
    // The outline is centred on the edge of this body, so half of its 3% width lies outside. The
    // 4% inset holds that 1.5% and keeps the stroke from being cut at the picture's border.
    const QRectF body =
        rect.adjusted(rect.width() * 0.04, rect.height() * 0.04, -rect.width() * 0.04, -rect.height() * 0.04);
    painter.setPen(QPen(QColor(0x9A, 0x9A, 0x9A), rect.width() * 0.03));
    painter.setBrush(QColor(0xFA, 0xF7, 0xEE));
    painter.drawRoundedRect(body, rect.width() * 0.18, rect.height() * 0.18);
}

} // namespace

engine::Sprite WheelArt::coinSide(bool head) {
    return engine::Sprite::fromDrawing(
        QSize(160, 160),
        [head](QPainter& painter, const QRectF& rect) {
            painter.setRenderHint(QPainter::Antialiasing);
            const QColor rim = head ? QColor(0xB8, 0x86, 0x0B) : QColor(0x80, 0x80, 0x88);
            const QColor face = head ? QColor(0xF5, 0xC5, 0x42) : QColor(0xD8, 0xD8, 0xDE);
            painter.setPen(Qt::NoPen);
            painter.setBrush(rim);
            // The full disc is painted in the rim colour first; the face disc, inset by 8% on each
            // side, then covers all but a ring. At 160 pixels the ring is 12.8 wide.
            painter.drawEllipse(rect);
            painter.setBrush(face);
            painter.drawEllipse(rect.adjusted(rect.width() * 0.08, rect.height() * 0.08, -rect.width() * 0.08,
                                              -rect.height() * 0.08));
            centredText(painter, rect, head ? QStringLiteral("H") : QStringLiteral("T"), rect.height() * 0.5,
                        rim.darker(140));
        },
        head ? QStringLiteral("coinHead") : QStringLiteral("coinTail"));
}

engine::Sprite WheelArt::diceFace(int face) {
    return engine::Sprite::fromDrawing(
        QSize(100, 100),
        [face](QPainter& painter, const QRectF& rect) {
            dieBody(painter, rect);
            // The symbol's box is the middle 70% of the die: in a 100 pixel picture it runs from
            // 15 to 85. The symbols reach at most about 0.4 of that box from its centre, so they
            // stay clear of the die's outline.
            faceSymbol(painter,
                       rect.adjusted(rect.width() * 0.15, rect.height() * 0.15, -rect.width() * 0.15,
                                     -rect.height() * 0.15),
                       face);
        },
        QStringLiteral("dice%1").arg(face));
}

engine::Sprite WheelArt::diceBlank() {
    return engine::Sprite::fromDrawing(
        QSize(100, 100),
        [](QPainter& painter, const QRectF& rect) {
            // Uses the same body as the numbered faces, so swapping between them changes the
            // symbol and not the die's shape.
            dieBody(painter, rect);
            centredText(painter, rect, QStringLiteral("?"), rect.height() * 0.5, QColor(0x9A, 0x9A, 0x9A));
        },
        QStringLiteral("diceBlank"));
}

engine::Sprite WheelArt::nameTile(const QString& name, const QColor& colour, const QSize& size) {
    return engine::Sprite::fromDrawing(
        size,
        [name, colour](QPainter& painter, const QRectF& rect) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(colour.lighter(150), rect.height() * 0.03));
            painter.setBrush(colour);
            // The inset of 2 leaves room for the outer half of the border: at height 100 the
            // border is 3 wide and 1.5 of it falls outside the path.
            painter.drawRoundedRect(rect.adjusted(2, 2, -2, -2), rect.height() * 0.12, rect.height() * 0.12);
            const double d = rect.height() * 0.42;
            // Placed by the tile's height alone, so a wider tile keeps a round emblem at its left.
            // At height 100 it is 42 across, from 10 to 52 horizontally and 29 to 71 vertically.
            const QRectF ring(rect.left() + rect.height() * 0.1, rect.center().y() - d / 2, d, d);
            painter.setBrush(colour.darker(160));
            painter.setPen(QPen(QColor(0xF5, 0xC5, 0x42), rect.height() * 0.03));
            painter.drawEllipse(ring);
            // left(2) returns the whole name when it is shorter than two characters. For the 42
            // wide ring the text size is 17.64, cut to 17 pixels.
            centredText(painter, ring, name.left(2).toUpper(), d * 0.42, QColor(0xF5, 0xC5, 0x42));
        },
        QStringLiteral("tile") + name);
}

engine::Sprite WheelArt::badge(const QString& name, const QColor& colour) {
    return engine::Sprite::fromDrawing(
        QSize(60, 60),
        [name, colour](QPainter& painter, const QRectF& rect) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(QColor(0xF5, 0xC5, 0x42), rect.height() * 0.06));
            painter.setBrush(colour);
            // At 60 pixels the outline is 3.6 wide, so the 1.8 outside the ellipse fits in the
            // inset of 2.
            painter.drawEllipse(rect.adjusted(2, 2, -2, -2));
            centredText(painter, rect, name.left(2).toUpper(), rect.height() * 0.4, Qt::white);
        },
        QStringLiteral("badge") + name);
}

engine::Sprite WheelArt::frame(const QSize& size) {
    return engine::Sprite::fromDrawing(
        size,
        [](QPainter& painter, const QRectF& rect) {
            painter.setRenderHint(QPainter::Antialiasing);
            // The floor of 4 keeps the frame visible on low tiles: a height of 40 would give 2.8,
            // while 100 gives 7.
            const double width = std::max(4.0, rect.height() * 0.07);
            painter.setPen(QPen(QColor(0xFF, 0xE0, 0x66), width));
            // Alpha 60 of 255 tints what lies beneath without hiding it.
            painter.setBrush(QColor(0xFF, 0xE0, 0x66, 60));
            // Pulling the path in by half the pen's width puts the outer edge of the stroke
            // exactly on the rectangle's edge.
            painter.drawRoundedRect(rect.adjusted(width / 2, width / 2, -width / 2, -width / 2),
                                    rect.height() * 0.14, rect.height() * 0.14);
        },
        QStringLiteral("frame"));
}

engine::Sprite WheelArt::car(const QColor& colour) {
    return engine::Sprite::fromDrawing(
        QSize(120, 60),
        [colour](QPainter& painter, const QRectF& rect) {
            painter.setRenderHint(QPainter::Antialiasing);
            const double w = rect.width();
            const double h = rect.height();
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0x11, 0x11, 0x11));
            // The four wheels come first so that the body hides their inner parts. The upper pair
            // spans 0.02 to 0.22 of the height and the body begins at 0.14, leaving 0.12 showing;
            // the lower pair mirrors this.
            for (const double x : {0.18, 0.72})
                for (const double y : {0.02, 0.78})
                    painter.drawRoundedRect(
                        QRectF(rect.left() + w * x, rect.top() + h * y, w * 0.16, h * 0.2), 3, 3);
            painter.setBrush(colour);
            painter.drawRoundedRect(QRectF(rect.left() + w * 0.04, rect.top() + h * 0.14, w * 0.92, h * 0.72),
                                    h * 0.3, h * 0.3);
            painter.setBrush(QColor(0x9F, 0xD8, 0xF5));
            // The pale glass sits to the right of the darker roof panel, and this is what makes
            // the car point right.
            painter.drawRoundedRect(QRectF(rect.left() + w * 0.52, rect.top() + h * 0.24, w * 0.2, h * 0.52),
                                    5, 5);
            painter.setBrush(colour.darker(140));
            painter.drawRoundedRect(QRectF(rect.left() + w * 0.22, rect.top() + h * 0.26, w * 0.28, h * 0.48),
                                    5, 5);
        },
        QStringLiteral("car"));
}

engine::Sprite WheelArt::track(const QSize& size, const std::vector<QPointF>& points) {
    return engine::Sprite::fromDrawing(
        size,
        [size, points](QPainter& painter, const QRectF& rect) {
            painter.setRenderHint(QPainter::Antialiasing);
            // Points are given in pixels of size and scaled to the rectangle actually painted.
            // Both sides of size must be non-zero because they divide here.
            const double sx = rect.width() / size.width();
            const double sy = rect.height() / size.height();
            QPolygonF road;
            for (const QPointF& point : points)
                road << QPointF(rect.left() + point.x() * sx, rect.top() + point.y() * sy);
            // The grass inside the loop, then the kerb, the road and its centre line.
            painter.setBrush(QColor(0x2E, 0x6B, 0x34));
            painter.setPen(
                QPen(QColor(0xDD, 0xDD, 0xDD), 62 * sx, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            // drawPolygon joins the last point to the first, so points need not repeat the start.
            // The brush is cleared after this pass, or the next ones would fill the inside again.
            painter.drawPolygon(road);
            painter.setBrush(Qt::NoBrush);
            painter.setPen(
                QPen(QColor(0x3A, 0x3A, 0x40), 54 * sx, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            // The same outline at 54 over 62 leaves a kerb of 4 on each side of the road.
            painter.drawPolygon(road);
            painter.setPen(QPen(QColor(0xF5, 0xC5, 0x42), 3 * sx, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawPolygon(road);
        },
        QStringLiteral("track"));
}

} // namespace roundtables
