/*
 * Paints tables, chips, seats and marks with QPainter and wraps the drawings as sprites. Each
 * sprite function gives Sprite::fromDrawing() a nominal size, a painting lambda and a name. The
 * lambdas take most measures as fractions of the rectangle they receive, so a picture keeps its
 * proportions at other sizes, and they capture parameters by value because they can run after the
 * function has returned. Drawings without parameters live in function statics and empty seats in a
 * hash by caption, while felt(), room(), blankChip() and initials() build a new sprite on each
 * call.
 */
#include "core/ui/TableArt.h"

#include <QFont>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStringList>

namespace core::TableArt {

namespace {

// The fraction is cut off, so 18.24 gives 18 pixels. The lower bound of 1 matters for tiny
// renderings, as Qt does not accept a pixel size of zero.
QFont boldOfHeight(double height) {
    QFont font;
    font.setPixelSize(std::max(1, int(height)));
    font.setBold(true);
    return font;
}

// The table top in top: a shadow under it, a padded leather rail, the felt lighter under the lamp and a
// thin gold line a little inside the rail; corners of radius (half the height for straight-sided ovals).
void paintTable(QPainter& painter, const QRectF& top, const QColor& colour, double radius) {
    painter.setRenderHint(QPainter::Antialiasing);
    // The other measures follow from the rail, 5% of the shorter side: a top of 1000 x 400 has a
    // rail of 20.
    const double rail = std::min(top.width(), top.height()) * 0.05;
    // An outline further in gets a radius smaller by its inset, which keeps the curves parallel.
    // The radius is held between 0 and half the height: with radius 200 and inset 20, a cloth 353
    // high gets 176.5 instead of 180, a half circle at each end.
    const auto outline = [radius](const QRectF& rect, double inset) {
        QPainterPath path;
        const double corner = std::max(0.0, std::min(radius - inset, rect.height() / 2));
        path.addRoundedRect(rect, std::min(corner, rect.width() / 2), corner);
        return path;
    };
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 100));
    // The shadow lies under the table's lower edge, inside top like the rest.
    painter.drawPath(outline(top.adjusted(0, rail * 0.35, 0, 0), 0));
    // The body ends above the lower edge by the same amount the shadow was moved down. With a rail
    // of 20, a strip of shadow 7 pixels high stays visible.
    const QRectF body = top.adjusted(0, 0, 0, -rail * 0.35);
    QLinearGradient leather(body.topLeft(), body.bottomLeft());
    leather.setColorAt(0.0, QColor(0x6B, 0x3E, 0x22));
    leather.setColorAt(0.5, QColor(0x3E, 0x22, 0x12));
    leather.setColorAt(1.0, QColor(0x24, 0x13, 0x0A));
    painter.setBrush(leather);
    painter.drawPath(outline(body, 0));
    // A faint highlight just inside the outer edge makes the rail look padded.
    const double gloss = rail * 0.2;
    painter.setPen(QPen(QColor(255, 255, 255, 40), rail * 0.08));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline(body.adjusted(gloss, gloss, -gloss, -gloss), gloss));
    const QRectF cloth = body.adjusted(rail, rail, -rail, -rail);
    // The gradient is round while the table is usually wide. For a cloth of 960 x 353 the radius
    // is 528, so the far ends reach 0.91 of it and turn dark, whereas the middle of the long sides
    // reaches only 0.33 and stays light.
    QRadialGradient lamp(cloth.center(), std::max(cloth.width(), cloth.height()) * 0.55);
    lamp.setColorAt(0.0, colour.lighter(135));
    lamp.setColorAt(0.6, colour);
    lamp.setColorAt(1.0, colour.darker(190));
    painter.setPen(Qt::NoPen);
    painter.setBrush(lamp);
    painter.drawPath(outline(cloth, rail));
    const double inset = rail * 0.55;
    // The line keeps a width of at least 1 pixel, so that it does not fade away on a small table.
    painter.setPen(QPen(QColor(0xE8, 0xC0, 0x6A, 150), std::max(1.0, rail * 0.07)));
    painter.setBrush(Qt::NoBrush);
    // The radius inset counts from the edge of the body, hence the rail plus the line's own
    // distance: 20 + 11 = 31 for a rail of 20.
    painter.drawPath(outline(cloth.adjusted(inset, inset, -inset, -inset), rail + inset));
}

} // namespace

engine::Sprite felt(const QSize& size, const QColor& colour) {
    return engine::Sprite::fromDrawing(
        size,
        [colour](QPainter& painter, const QRectF& rect) {
            paintTable(painter, rect, colour, rect.height() / 2);
        },
        QStringLiteral("felt"));
}

void paintRoom(QPainter& painter, const QRectF& rect, const QColor& colour, const QRectF& table,
               double corner) {
    // table and corner are given for a screen 1280 wide. Both axes are scaled by the width alone,
    // so the table keeps its shape: in a rectangle 1920 wide the unit is 1.5, and a left edge of
    // 100 lands 150 from the side.
    const double unit = rect.width() / 1280.0;
    // The room takes the table's colour, with its brightness divided by 2.2 in the middle and by
    // 4.2 at the gradient's end. That end lies 896 from the centre at full size, beyond the
    // corners at about 734, so the corners do not quite reach the darkest tone.
    QRadialGradient dark(rect.center(), rect.width() * 0.7);
    dark.setColorAt(0.0, colour.darker(220));
    dark.setColorAt(1.0, colour.darker(420));
    painter.fillRect(rect, dark);
    const QRectF top(rect.left() + table.left() * unit, rect.top() + table.top() * unit, table.width() * unit,
                     table.height() * unit);
    paintTable(painter, top, colour, corner * unit);
}

engine::Sprite room(const QColor& colour, const QRectF& table, double corner) {
    return engine::Sprite::fromDrawing(
        QSize(1280, 720),
        [colour, table, corner](QPainter& painter, const QRectF& rect) {
            paintRoom(painter, rect, colour, table, corner);
        },
        QStringLiteral("room"));
}

engine::Sprite turnRing() {
    // Made on the first call and shared by the later ones, so that its renderings are shared too.
    static const engine::Sprite ring = engine::Sprite::fromDrawing(
        QSize(120, 120),
        [](QPainter& painter, const QRectF& rect) {
            painter.setRenderHint(QPainter::Antialiasing);
            const QPointF centre = rect.center();
            const double outer = std::min(rect.width(), rect.height()) / 2;
            QRadialGradient halo(centre, outer);
            // The halo peaks at 0.82 of the radius, close to the ring at 0.8, and fades out both
            // ways. Inside 0.72 the first stop's full transparency continues to the centre, which
            // leaves the seat's picture uncovered.
            halo.setColorAt(0.72, QColor(255, 255, 255, 0));
            halo.setColorAt(0.82, QColor(255, 255, 255, 110));
            halo.setColorAt(1.0, QColor(255, 255, 255, 0));
            painter.setPen(Qt::NoPen);
            painter.setBrush(halo);
            painter.drawEllipse(centre, outer, outer);
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(Qt::white, outer * 0.09));
            painter.drawEllipse(centre, outer * 0.8, outer * 0.8);
        },
        QStringLiteral("turn ring"));
    return ring;
}

engine::Sprite blankChip(const QColor& colour) {
    return engine::Sprite::fromDrawing(
        QSize(120, 120),
        [colour](QPainter& painter, const QRectF& rect) {
            painter.setRenderHint(QPainter::Antialiasing);
            const QPointF centre = rect.center();
            // One pixel is left free at the edge: 120 x 120 gives a radius of 59.
            const double radius = std::min(rect.width(), rect.height()) / 2 - 1;
            // A shadow below, then the rim lit from above.
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0, 0, 0, 90));
            painter.drawEllipse(centre + QPointF(0, radius * 0.05), radius * 0.97, radius * 0.97);
            QLinearGradient rim(rect.topLeft(), rect.bottomLeft());
            rim.setColorAt(0.0, colour.lighter(125));
            rim.setColorAt(1.0, colour.darker(135));
            painter.setPen(QPen(colour.darker(170), radius * 0.04));
            painter.setBrush(rim);
            painter.drawEllipse(centre, radius * 0.95, radius * 0.95);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(255, 255, 255, 230));
            // Each stripe is drawn at the top and turned about the centre in steps of 45 degrees;
            // save() and restore() keep the turns from adding up. A stripe reaches from 0.95 down
            // to 0.73 of the radius, so the cream disc of 0.74, drawn afterwards, covers its inner
            // end.
            for (int i = 0; i < 8; ++i) {
                painter.save();
                painter.translate(centre);
                painter.rotate(i * 45.0);
                painter.drawRoundedRect(QRectF(-radius * 0.1, -radius * 0.95, radius * 0.2, radius * 0.22),
                                        radius * 0.04, radius * 0.04);
                painter.restore();
            }
            painter.setPen(QPen(colour.darker(150), radius * 0.04));
            painter.setBrush(QColor(0xFB, 0xF3, 0xE0));
            painter.drawEllipse(centre, radius * 0.74, radius * 0.74);
        },
        QStringLiteral("blank chip"));
}

engine::Sprite cardSlot() {
    static const engine::Sprite slot = engine::Sprite::fromDrawing(
        QSize(140, 190),
        [](QPainter& painter, const QRectF& rect) {
            painter.setRenderHint(QPainter::Antialiasing);
            // The outline is moved in by its full width, 4.2 at the nominal size. Half of the
            // stroke lies outside the path, so it is not cut off at the edge.
            const double width = rect.width() * 0.03;
            const double radius = rect.width() * 0.09;
            painter.setBrush(QColor(0, 0, 0, 45));
            painter.setPen(QPen(QColor(255, 255, 255, 90), width));
            painter.drawRoundedRect(rect.adjusted(width, width, -width, -width), radius, radius);
        },
        QStringLiteral("card slot"));
    return slot;
}

engine::Sprite selectionMark() {
    static const engine::Sprite mark = engine::Sprite::fromDrawing(
        QSize(200, 64),
        [](QPainter& painter, const QRectF& rect) {
            painter.setRenderHint(QPainter::Antialiasing);
            const double glow = rect.height() * 0.12;
            painter.setBrush(Qt::NoBrush);
            // The glow: wide faint strokes, narrowing and brightening towards the outline.
            for (int step = 3; step >= 1; --step) {
                // Inset and pen width change together so that the three strokes share one inner
                // edge, two thirds of glow from the side. With a glow of 7.68 the insets are 1.28,
                // 2.56 and 3.84 and the widths 7.68, 5.12 and 2.56, which puts that edge at 5.12
                // each time. The middle therefore stays clear, and the opacity rises from 40 to 80
                // to 120.
                const double inset = glow * 0.5 * (4 - step) / 3.0;
                const QRectF ring = rect.adjusted(inset, inset, -inset, -inset);
                painter.setPen(QPen(QColor(255, 236, 170, 40 * (4 - step)), glow * step / 3.0));
                const double radius = ring.height() * 0.42;
                painter.drawRoundedRect(ring, radius, radius);
            }
            const QRectF outline = rect.adjusted(glow, glow, -glow, -glow);
            painter.setPen(QPen(QColor(255, 250, 230), glow * 0.45));
            const double radius = outline.height() * 0.42;
            painter.drawRoundedRect(outline, radius, radius);
        },
        QStringLiteral("selection mark"));
    return mark;
}

QString initialsOf(const QString& name) {
    QString letters;
    // Skipping empty parts keeps doubled spaces from yielding empty words, on which front() must
    // not be called. "anna maria berg" gives "AM", and "anna (12)" gives "A".
    for (const QString& word : name.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Words that are no name ("(12)" after it) give no letter.
        if (!word.front().isLetter())
            continue;
        letters += word.front().toUpper();
        if (letters.size() == 2)
            break;
    }
    return letters.isEmpty() ? QStringLiteral("?") : letters;
}

// The name's hash modulo 360 picks the hue, while saturation and brightness stay fixed, so discs
// differ in hue but all suit white letters.
engine::Sprite initials(const QString& name) {
    const QString letters = initialsOf(name);
    // The disc's colour follows the name, so neighbours without pictures differ.
    const QColor colour = QColor::fromHsv(int(qHash(name) % 360), 120, 150);
    return engine::Sprite::fromDrawing(
        QSize(96, 96),
        [letters, colour](QPainter& painter, const QRectF& rect) {
            painter.setRenderHint(QPainter::Antialiasing);
            // The light spot sits up and to the left of the centre, at (28.8, 24) in a square of
            // 96, which makes the disc look rounded.
            QRadialGradient shade(rect.center() - QPointF(rect.width() * 0.2, rect.height() * 0.25),
                                  rect.width() * 0.8);
            shade.setColorAt(0.0, colour.lighter(140));
            shade.setColorAt(1.0, colour.darker(150));
            painter.setPen(Qt::NoPen);
            painter.setBrush(shade);
            painter.drawEllipse(rect.adjusted(1, 1, -1, -1));
            painter.setPen(Qt::white);
            // A single letter is set larger than a pair: 42 pixels against 34 at a height of 96.
            painter.setFont(boldOfHeight(rect.height() * (letters.size() > 1 ? 0.36 : 0.44)));
            painter.drawText(rect, Qt::AlignCenter, letters);
        },
        QStringLiteral("initials ") + letters);
}

engine::Sprite emptySeat(const QString& caption) {
    // Seats are emptied on every refresh: one drawing per caption keeps its renderings.
    static QHash<QString, engine::Sprite> drawn;
    if (const auto found = drawn.constFind(caption); found != drawn.constEnd())
        return *found;
    // Stores the new drawing and returns it in one step. Entries are not removed here, so each
    // distinct caption keeps its drawing.
    return drawn[caption] = engine::Sprite::fromDrawing(
               QSize(96, 96),
               [caption](QPainter& painter, const QRectF& rect) {
                   painter.setRenderHint(QPainter::Antialiasing);
                   const double width = rect.width() * 0.035;
                   painter.setBrush(QColor(0, 0, 0, 70));
                   painter.setPen(QPen(QColor(255, 255, 255, 150), width, Qt::DashLine));
                   painter.drawEllipse(rect.adjusted(width, width, -width, -width));
                   // A plus: the place is free to take; with a caption it sits above the words.
                   const double arm = rect.width() * (caption.isEmpty() ? 0.16 : 0.1);
                   // With a caption the plus moves up from y 48 to 32.64 in a square of 96, and
                   // its shorter arms of 9.6 end at 42.24.
                   const QPointF centre =
                       rect.center() - QPointF(0, caption.isEmpty() ? 0 : rect.height() * 0.16);
                   painter.setPen(QPen(QColor(255, 255, 255, 170), width * 1.6, Qt::SolidLine, Qt::RoundCap));
                   painter.drawLine(centre - QPointF(arm, 0), centre + QPointF(arm, 0));
                   painter.drawLine(centre - QPointF(0, arm), centre + QPointF(0, arm));
                   if (caption.isEmpty())
                       return;
                   painter.setPen(QColor(255, 255, 255, 190));
                   painter.setFont(boldOfHeight(rect.height() * 0.19));
                   painter.drawText(rect.adjusted(0, rect.height() * 0.3, 0, 0), Qt::AlignCenter, caption);
               },
               QStringLiteral("empty seat"));
}

engine::Sprite plate() {
    static const engine::Sprite plate = engine::Sprite::fromDrawing(
        QSize(200, 56),
        [](QPainter& painter, const QRectF& rect) {
            painter.setRenderHint(QPainter::Antialiasing);
            QLinearGradient shade(rect.topLeft(), rect.bottomLeft());
            // Both tones share an opacity of 215 out of 255, so a little of the felt shows through
            // the plate.
            shade.setColorAt(0.0, QColor(20, 24, 30, 215));
            shade.setColorAt(1.0, QColor(6, 8, 12, 215));
            painter.setBrush(shade);
            painter.setPen(QPen(QColor(0xE8, 0xC0, 0x6A, 140), 1.5));
            const double radius = rect.height() * 0.3;
            // Moving in by 1 pixel leaves room for the outer half of the outline, 0.75 wide.
            painter.drawRoundedRect(rect.adjusted(1, 1, -1, -1), radius, radius);
        },
        QStringLiteral("plate"));
    return plate;
}

} // namespace core::TableArt
