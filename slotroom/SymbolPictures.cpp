/*
 * Paints the five reel symbols in code, so they need no image files. Each draw function works in
 * fractions of the rectangle it is given and may leave the painter's pen, brush or font changed;
 * picture() gives each its own transparent bitmap and painter, so nothing carries over to the
 * next. all() fixes the order, which serves as the symbol number.
 */
#include "slotroom/SymbolPictures.h"

#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace slotroom {

namespace {

// Keep this square: the star, cherries and bell take their vertical measures from the width as
// well.
const QSize Size(120, 120);

// A gloss shade from light at the top to full colour, edged darker, so the picture stands out.
QBrush shaded(const QRectF& area, const QColor& color) {
    // The gradient lies in painter coordinates, so area must be where the shape is drawn; beyond
    // its ends the end colours continue.
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setColorAt(0.0, color.lighter(150));
    gradient.setColorAt(1.0, color.darker(115));
    return gradient;
}

void star(QPainter& p, const QRectF& r) {
    QPainterPath path;
    const QPointF centre = r.center();
    const double outer = r.width() * 0.46;
    const double inner = outer * 0.45;
    // Ten points, 36 degrees apart, alternate between the outer and inner radius. The first is at
    // -90 degrees, which is straight up because y grows downwards: at size 120 it lands on (60,
    // 4.8).
    for (int i = 0; i < 10; ++i) {
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const double radius = i % 2 == 0 ? outer : inner;
        const QPointF point(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
        i == 0 ? path.moveTo(point) : path.lineTo(point);
    }
    path.closeSubpath();
    p.setPen(QPen(QColor(0x6A, 0x1B, 0x9A), r.width() * 0.03));
    p.setBrush(shaded(r, QColor(0xB0, 0x4A, 0xE8)));
    p.drawPath(path);
}

void cherries(QPainter& p, const QRectF& r) {
    const double w = r.width();
    p.setPen(QPen(QColor(0x2E, 0x7D, 0x32), w * 0.05, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Both stems start at 0.62 of the height, inside the balls, and meet at the top. The balls are
    // painted afterwards and hide the lower ends.
    QPainterPath stems;
    stems.moveTo(r.left() + w * 0.3, r.top() + w * 0.62);
    stems.quadTo(r.left() + w * 0.45, r.top() + w * 0.25, r.left() + w * 0.68, r.top() + w * 0.12);
    stems.moveTo(r.left() + w * 0.7, r.top() + w * 0.62);
    stems.quadTo(r.left() + w * 0.7, r.top() + w * 0.3, r.left() + w * 0.68, r.top() + w * 0.12);
    p.drawPath(stems);
    p.setPen(QPen(QColor(0x8E, 0x0E, 0x0E), w * 0.02));
    // The values are the ball centres across the width. At size 120 the balls span 12 to 60 and 60
    // to 108, so they just touch.
    for (const double x : {0.3, 0.7}) {
        const QRectF ball(r.left() + w * (x - 0.2), r.top() + w * 0.52, w * 0.4, w * 0.4);
        QRadialGradient shine(ball.center() - QPointF(w * 0.07, w * 0.07), w * 0.22);
        shine.setColorAt(0.0, QColor(0xFF, 0x8A, 0x80));
        shine.setColorAt(1.0, QColor(0xC6, 0x28, 0x28));
        p.setBrush(shine);
        p.drawEllipse(ball);
    }
}

void bell(QPainter& p, const QRectF& r) {
    const double w = r.width();
    QPainterPath body;
    body.moveTo(r.left() + w * 0.5, r.top() + w * 0.1);
    body.cubicTo(r.left() + w * 0.25, r.top() + w * 0.12, r.left() + w * 0.25, r.top() + w * 0.55,
                 r.left() + w * 0.12, r.top() + w * 0.78);
    body.lineTo(r.left() + w * 0.88, r.top() + w * 0.78);
    body.cubicTo(r.left() + w * 0.75, r.top() + w * 0.55, r.left() + w * 0.75, r.top() + w * 0.12,
                 r.left() + w * 0.5, r.top() + w * 0.1);
    p.setPen(QPen(QColor(0xB2, 0x7A, 0x00), w * 0.03));
    p.setBrush(shaded(r, QColor(0xFF, 0xC1, 0x07)));
    p.drawPath(body);
    // The clapper starts at 0.76, slightly above the body's lower edge at 0.78, so the two join
    // without a gap.
    p.drawEllipse(QRectF(r.left() + w * 0.42, r.top() + w * 0.76, w * 0.16, w * 0.14));
}

void seven(QPainter& p, const QRectF& r) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(int(r.height() * 0.9));
    QPainterPath path;
    // The digit becomes an outline so that it can take a gradient fill and a border. Text is
    // placed by its baseline, so the path is then moved by its real bounds to sit in the centre.
    path.addText(0, 0, font, QStringLiteral("7"));
    const QRectF bounds = path.boundingRect();
    path.translate(r.center() - bounds.center());
    p.setPen(QPen(QColor(0x7F, 0x00, 0x00), r.width() * 0.04));
    p.setBrush(shaded(r, QColor(0xE5, 0x39, 0x35)));
    p.drawPath(path);
}

void wild(QPainter& p, const QRectF& r) {
    const QRectF plate =
        r.adjusted(r.width() * 0.04, r.height() * 0.22, -r.width() * 0.04, -r.height() * 0.22);
    p.setPen(QPen(QColor(0x5D, 0x40, 0x37), r.width() * 0.03));
    p.setBrush(shaded(plate, QColor(0xFF, 0xB3, 0x00)));
    p.drawRoundedRect(plate, r.width() * 0.1, r.width() * 0.1);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(int(plate.height() * 0.6));
    p.setFont(font);
    p.setPen(QColor(0x3E, 0x27, 0x23));
    p.drawText(plate, Qt::AlignCenter, QStringLiteral("WILD"));
}

// Drawn once into a bitmap: the reels squeeze each picture to a new height every frame as they turn, and a
// drawing would be drawn again at each of those sizes, where a bitmap is only scaled.
engine::Sprite picture(void (*draw)(QPainter&, const QRectF&), const QString& name) {
    QImage image(Size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared before anything is drawn.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    draw(painter, QRectF(QPointF(0, 0), QSizeF(Size)));
    // Painting is finished before the image is handed to the sprite.
    painter.end();
    return engine::Sprite::fromImage(image, name);
}

} // namespace

std::vector<engine::Sprite> SymbolPictures::all() {
    // Nothing is cached: each call paints all five again. Two of them draw text, so a
    // QGuiApplication must already exist.
    return {picture(&star, QStringLiteral("star")), picture(&cherries, QStringLiteral("cherries")),
            picture(&bell, QStringLiteral("bell")), picture(&seven, QStringLiteral("seven")),
            picture(&wild, QStringLiteral("wild"))};
}

} // namespace slotroom
