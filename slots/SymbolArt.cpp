/*
 * Paints the slot's symbols and win rays with QPainter and wraps each drawing in an
 * engine::Sprite. A symbol is built in layers, a toned tile first and then one figure function,
 * both working in the 100-unit box that symbol() maps onto the target rectangle. Painter state
 * carries over from one step to the next, so each step sets the pen and brush it depends on, and
 * symbol() restores the painter at the end.
 */
#include "slots/SymbolArt.h"

#include <QColor>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <numbers>

namespace slots {

namespace {

const QSize SymbolSize(128, 128);

// Drawings work in a 100 x 100 box; the painter is scaled to the cell's rectangle.
using Figure = void (*)(QPainter&);

// The outline is centred on the rectangle's edge, so with a width of 2 the tile covers 2 to 98 and
// stays inside the 100-unit box.
void tile(QPainter& painter, const QColor& tone) {
    QLinearGradient shade(0, 0, 0, 100);
    shade.setColorAt(0.0, tone.lighter(135));
    shade.setColorAt(1.0, tone.darker(150));
    painter.setPen(QPen(tone.lighter(170), 2.0));
    painter.setBrush(shade);
    painter.drawRoundedRect(QRectF(3, 3, 94, 94), 14, 14);
}

// A filled shape with a shaded body, a dark outline and a soft highlight towards the top left.
void body(QPainter& painter, const QPainterPath& path, const QColor& color) {
    const QRectF box = path.boundingRect();
    // The light sits 35% across and 30% down the shape's bounds, and the longer side is the
    // radius. A cherry boxed from (15, 54) at 34 x 32 is brightest at (26.9, 63.6), with a radius
    // of 34.
    QRadialGradient shade(box.left() + box.width() * 0.35, box.top() + box.height() * 0.3,
                          std::max(box.width(), box.height()));
    shade.setColorAt(0.0, color.lighter(150));
    shade.setColorAt(0.5, color);
    shade.setColorAt(1.0, color.darker(170));
    painter.setPen(QPen(color.darker(230), 2.0));
    painter.setBrush(shade);
    painter.drawPath(path);
}

void shine(QPainter& painter, const QPointF& at, double radius) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 150));
    painter.drawEllipse(at, radius, radius * 0.7);
}

QPainterPath ellipse(const QRectF& box) {
    QPainterPath path;
    path.addEllipse(box);
    return path;
}

void leaf(QPainter& painter, const QPointF& from, const QPointF& to) {
    QPainterPath path;
    path.moveTo(from);
    const QPointF mid = (from + to) / 2;
    // A perpendicular to the leaf's line, 0.35 times its length. For a leaf from (60, 20) to (80,
    // 14) it is (2.1, 7); a quadratic curve bulges half way to its control point, so the leaf is
    // about 0.35 of its length wide.
    const QPointF normal(-(to.y() - from.y()) * 0.35, (to.x() - from.x()) * 0.35);
    path.quadTo(mid + normal, to);
    path.quadTo(mid - normal, from);
    body(painter, path, QColor(60, 170, 60));
}

void cherries(QPainter& painter) {
    painter.setPen(QPen(QColor(70, 120, 40), 3.5, Qt::SolidLine, Qt::RoundCap));
    // Without this the stems' open curves would be filled with the gradient brush left by tile().
    painter.setBrush(Qt::NoBrush);
    QPainterPath stems;
    stems.moveTo(34, 66);
    stems.quadTo(40, 36, 60, 20);
    stems.moveTo(68, 70);
    stems.quadTo(66, 40, 60, 20);
    painter.drawPath(stems);
    leaf(painter, QPointF(60, 20), QPointF(80, 14));
    // Drawn after the stems so that each fruit covers its stem's lower end.
    for (const QPointF centre : {QPointF(32, 70), QPointF(66, 72)}) {
        body(painter, ellipse(QRectF(centre.x() - 17, centre.y() - 16, 34, 32)), QColor(210, 20, 40));
        shine(painter, centre + QPointF(-6, -7), 4.5);
    }
}

void lemon(QPainter& painter) {
    QPainterPath path;
    path.moveTo(12, 52);
    path.cubicTo(20, 20, 80, 20, 88, 52);
    path.cubicTo(80, 84, 20, 84, 12, 52);
    body(painter, path, QColor(250, 215, 40));
    shine(painter, QPointF(38, 38), 8);
    leaf(painter, QPointF(50, 30), QPointF(68, 16));
}

void orange(QPainter& painter) {
    body(painter, ellipse(QRectF(16, 20, 68, 68)), QColor(250, 140, 20));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(150, 70, 10, 120));
    for (const QPointF dot : {QPointF(40, 60), QPointF(58, 48), QPointF(62, 70), QPointF(46, 76)})
        painter.drawEllipse(dot, 1.5, 1.5);
    shine(painter, QPointF(38, 38), 8);
    leaf(painter, QPointF(50, 22), QPointF(70, 10));
}

void plum(QPainter& painter) {
    QPainterPath path;
    path.moveTo(50, 22);
    path.cubicTo(88, 18, 90, 84, 50, 88);
    path.cubicTo(10, 84, 12, 18, 50, 22);
    body(painter, path, QColor(130, 40, 160));
    painter.setPen(QPen(QColor(80, 20, 100), 2.0));
    painter.setBrush(Qt::NoBrush);
    // QPainter counts arcs in sixteenths of a degree, anticlockwise from three o'clock: this runs
    // from 100 to 260 degrees, the left side of a narrow ellipse, as the fruit's crease.
    painter.drawArc(QRectF(44, 26, 16, 58), 100 * 16, 160 * 16);
    shine(painter, QPointF(34, 40), 7);
    leaf(painter, QPointF(50, 22), QPointF(66, 10));
}

void grapes(QPainter& painter) {
    static const std::array<QPointF, 10> Berries{
        QPointF(34, 34), QPointF(50, 32), QPointF(66, 34), QPointF(26, 50), QPointF(42, 50),
        QPointF(58, 50), QPointF(74, 50), QPointF(36, 66), QPointF(52, 66), QPointF(48, 81)};
    // Berries stand 16 apart in a row but are 20 wide, so neighbours overlap by 4 and a later one
    // covers the edge of an earlier one; the table's order is the stacking order.
    for (const QPointF centre : Berries) {
        body(painter, ellipse(QRectF(centre.x() - 10, centre.y() - 10, 20, 20)), QColor(110, 50, 170));
        shine(painter, centre + QPointF(-3.5, -4), 2.8);
    }
    leaf(painter, QPointF(50, 24), QPointF(74, 12));
}

void watermelon(QPainter& painter) {
    QPainterPath rind;
    rind.moveTo(8, 36);
    // Centred on (50, 36) with a radius of 42, the arc starts at the left end and sweeps
    // anticlockwise through the bottom to the right, which gives the lower half of a disc; closing
    // it draws the flat top.
    rind.arcTo(QRectF(8, -6, 84, 84), 180, 180);
    rind.closeSubpath();
    body(painter, rind, QColor(40, 150, 50));
    QPainterPath flesh;
    flesh.moveTo(15, 36);
    // Same centre with a radius of 35, so 7 units of rind stay visible around the curve.
    flesh.arcTo(QRectF(15, 1, 70, 70), 180, 180);
    flesh.closeSubpath();
    body(painter, flesh, QColor(235, 50, 60));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(30, 20, 20));
    for (const QPointF seed :
         {QPointF(34, 48), QPointF(50, 56), QPointF(66, 48), QPointF(42, 40), QPointF(58, 40)})
        painter.drawEllipse(seed, 2.2, 3.2);
}

void bell(QPainter& painter) {
    QPainterPath path;
    path.moveTo(50, 14);
    path.cubicTo(26, 14, 28, 48, 22, 66);
    path.lineTo(14, 76);
    path.lineTo(86, 76);
    path.lineTo(78, 66);
    path.cubicTo(72, 48, 74, 14, 50, 14);
    body(painter, path, QColor(245, 190, 30));
    body(painter, ellipse(QRectF(42, 74, 16, 14)), QColor(220, 160, 20));
    body(painter, ellipse(QRectF(45, 7, 10, 10)), QColor(220, 160, 20));
    shine(painter, QPointF(38, 36), 6);
}

QFont heavy(double pixels) {
    QFont font;
    font.setPixelSize(int(std::lround(pixels)));
    font.setWeight(QFont::Black);
    return font;
}

// A word drawn as an outlined, gradient-filled path, centred on box.
void lettering(QPainter& painter, const QString& word, const QRectF& box, double pixels, const QColor& fill,
               const QColor& edge) {
    QPainterPath path;
    path.addText(0, 0, heavy(pixels), word);
    const QRectF shape = path.boundingRect();
    // Words are shrunk to the box's width but never enlarged: one 148 wide in a box of 74 gets
    // 0.5, one 60 wide keeps 1. The height is not fitted, so the pixel size must suit the box.
    const double scale = std::min(1.0, box.width() / shape.width());
    QTransform place;
    // QTransform applies the last call first: the word's centre moves to the origin, is scaled
    // there, then goes to the box's centre. Mapping the path and not the painter keeps the outline
    // 3 units wide at any scale.
    place.translate(box.center().x(), box.center().y());
    place.scale(scale, scale);
    place.translate(-shape.center().x(), -shape.center().y());
    path = place.map(path);
    QLinearGradient shade(0, box.top(), 0, box.bottom());
    shade.setColorAt(0.0, fill.lighter(150));
    shade.setColorAt(1.0, fill.darker(130));
    painter.setPen(QPen(edge, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(shade);
    painter.drawPath(path);
}

void bar(QPainter& painter) {
    QPainterPath plate;
    plate.addRoundedRect(QRectF(10, 32, 80, 36), 8, 8);
    body(painter, plate, QColor(30, 30, 36));
    lettering(painter, QStringLiteral("BAR"), QRectF(16, 36, 68, 28), 30, QColor(240, 240, 240),
              QColor(20, 20, 20));
}

void diamond(QPainter& painter) {
    QPainterPath gem;
    gem.moveTo(30, 22);
    gem.lineTo(70, 22);
    gem.lineTo(88, 40);
    gem.lineTo(50, 86);
    gem.lineTo(12, 40);
    gem.closeSubpath();
    body(painter, gem, QColor(60, 190, 240));
    painter.setPen(QPen(QColor(255, 255, 255, 170), 1.5));
    // The facet lines end on the outline's corners or on this line at y = 40, so moving a corner
    // means moving them too.
    painter.drawLine(QPointF(12, 40), QPointF(88, 40));
    painter.drawLine(QPointF(30, 22), QPointF(40, 40));
    painter.drawLine(QPointF(70, 22), QPointF(60, 40));
    painter.drawLine(QPointF(40, 40), QPointF(50, 86));
    painter.drawLine(QPointF(60, 40), QPointF(50, 86));
    shine(painter, QPointF(34, 30), 4);
}

void seven(QPainter& painter) {
    lettering(painter, QStringLiteral("7"), QRectF(18, 10, 64, 82), 90, QColor(225, 30, 40),
              QColor(90, 0, 0));
}

void wildFigure(QPainter& painter) {
    QPainterPath plate;
    plate.addRoundedRect(QRectF(8, 28, 84, 44), 10, 10);
    body(painter, plate, QColor(120, 30, 150));
    lettering(painter, QStringLiteral("WILD"), QRectF(13, 33, 74, 34), 32, QColor(250, 200, 40),
              QColor(90, 50, 0));
}

void star(QPainter& painter) {
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        // Starts straight up and steps 36 degrees, alternating tips at 42 and notches at 18: point
        // 0 is (50, 11), point 1 about (60.6, 38.4). The centre is at y = 53 because the star
        // reaches less far down than up, to about 87.
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const double radius = i % 2 == 0 ? 42.0 : 18.0;
        const QPointF point(50 + radius * std::cos(angle), 53 + radius * std::sin(angle));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    body(painter, path, QColor(250, 200, 30));
    shine(painter, QPointF(42, 40), 5);
}

// figure and tone are captured by value because the drawing can run after this call has returned.
engine::Sprite symbol(Figure figure, const QColor& tone, const QString& name) {
    return engine::Sprite::fromDrawing(
        SymbolSize,
        [figure, tone](QPainter& painter, const QRectF& rect) {
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing);
            painter.translate(rect.topLeft());
            // Maps the 100-unit box onto the rectangle: at 128 x 128 the factor is 1.28. Other
            // proportions stretch the picture.
            painter.scale(rect.width() / 100.0, rect.height() / 100.0);
            tile(painter, tone);
            figure(painter);
            painter.restore();
        },
        name);
}

struct Picture {
    Figure figure;
    QColor tone;
    const char* name;
};

// The position in the table is the symbol's value, so reordering the rows changes which picture a
// board value shows.
const std::array<Picture, 10> Pictures{{
    {cherries, QColor(40, 60, 110), "cherries"},
    {lemon, QColor(40, 60, 110), "lemon"},
    {orange, QColor(40, 60, 110), "orange"},
    {plum, QColor(40, 60, 110), "plum"},
    {grapes, QColor(40, 80, 90), "grapes"},
    {watermelon, QColor(40, 80, 90), "watermelon"},
    {bell, QColor(90, 40, 100), "bell"},
    {bar, QColor(90, 40, 100), "bar"},
    {diamond, QColor(110, 30, 50), "diamond"},
    {seven, QColor(110, 30, 50), "seven"},
}};

} // namespace

std::vector<engine::Sprite> SymbolArt::normalSymbols(int count) {
    std::vector<engine::Sprite> sprites;
    for (int i = 0; i < count; ++i) {
        // Wraps round after the table's end: value 12 gives 12 % 10 = 2, the orange again under
        // the same name. A count of zero or less gives an empty list.
        const Picture& picture = Pictures[std::size_t(i) % Pictures.size()];
        sprites.push_back(symbol(picture.figure, picture.tone, QString::fromLatin1(picture.name)));
    }
    return sprites;
}

engine::Sprite SymbolArt::wild() {
    return symbol(wildFigure, QColor(200, 150, 20), QStringLiteral("wild"));
}

engine::Sprite SymbolArt::scatter() {
    return symbol(star, QColor(150, 40, 200), QStringLiteral("scatter"));
}

engine::Sprite SymbolArt::rays() {
    return engine::Sprite::fromDrawing(
        QSize(256, 256),
        [](QPainter& painter, const QRectF& rect) {
            const QPointF centre = rect.center();
            const qreal radius = rect.width() / 2;
            QRadialGradient fade(centre, radius);
            fade.setColorAt(0.0, QColor(255, 255, 255, 220));
            fade.setColorAt(1.0, QColor(255, 255, 255, 0));
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(fade);
            constexpr int Rays = 12;
            for (int i = 0; i < Rays; ++i) {
                QPainterPath ray;
                ray.moveTo(centre);
                // Each ray starts 30 degrees after the last and is 15 wide, so ray 1 covers 30 to
                // 45 and an equal gap follows. arcTo joins the centre to the arc's start with a
                // straight line, which makes the wedge.
                ray.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius),
                          i * 360.0 / Rays, 360.0 / Rays / 2);
                ray.closeSubpath();
                painter.drawPath(ray);
            }
        },
        QStringLiteral("rays"));
}

} // namespace slots
