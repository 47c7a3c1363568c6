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

QPainterPath stadium(const QRectF& rect) {
    QPainterPath path;
    const double radius = rect.height() / 2;
    path.addRoundedRect(rect, std::min(radius, rect.width() / 2), radius);
    return path;
}

QFont boldOfHeight(double height) {
    QFont font;
    font.setPixelSize(std::max(1, int(height)));
    font.setBold(true);
    return font;
}

} // namespace

engine::Sprite felt(const QSize& size, const QColor& colour) {
    return engine::Sprite::fromDrawing(
        size,
        [colour](QPainter& painter, const QRectF& rect) {
            painter.setRenderHint(QPainter::Antialiasing);
            const double rail = rect.height() * 0.07;
            // Shadow under the table.
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0, 0, 0, 90));
            painter.drawPath(stadium(rect.adjusted(rail * 0.3, rail * 0.6, -rail * 0.3, 0)));
            const QRectF top = rect.adjusted(0, 0, 0, -rail * 0.4);
            // The rail: dark padded leather, lit from above.
            QLinearGradient leather(top.topLeft(), top.bottomLeft());
            leather.setColorAt(0.0, QColor(0x6B, 0x3E, 0x22));
            leather.setColorAt(0.5, QColor(0x3E, 0x22, 0x12));
            leather.setColorAt(1.0, QColor(0x24, 0x13, 0x0A));
            painter.setBrush(leather);
            painter.drawPath(stadium(top));
            painter.setPen(QPen(QColor(255, 255, 255, 40), rail * 0.08));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(stadium(top.adjusted(rail * 0.2, rail * 0.2, -rail * 0.2, -rail * 0.2)));
            // The felt, lighter under the lamp and darker towards the rail.
            const QRectF cloth = top.adjusted(rail, rail, -rail, -rail);
            QRadialGradient lamp(cloth.center(), cloth.width() / 2);
            lamp.setColorAt(0.0, colour.lighter(135));
            lamp.setColorAt(0.6, colour);
            lamp.setColorAt(1.0, colour.darker(190));
            painter.setPen(Qt::NoPen);
            painter.setBrush(lamp);
            painter.drawPath(stadium(cloth));
            // The gold line a little inside the rail.
            const double inset = rail * 0.55;
            painter.setPen(QPen(QColor(0xE8, 0xC0, 0x6A, 150), std::max(1.0, rail * 0.07)));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(stadium(cloth.adjusted(inset, inset, -inset, -inset)));
        },
        QStringLiteral("felt"));
}

engine::Sprite turnRing() {
    static const engine::Sprite ring = engine::Sprite::fromDrawing(
        QSize(120, 120),
        [](QPainter& painter, const QRectF& rect) {
            painter.setRenderHint(QPainter::Antialiasing);
            const QPointF centre = rect.center();
            const double outer = std::min(rect.width(), rect.height()) / 2;
            QRadialGradient halo(centre, outer);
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

engine::Sprite initials(const QString& name) {
    const QString letters = initialsOf(name);
    // The disc's colour follows the name, so neighbours without pictures differ.
    const QColor colour = QColor::fromHsv(int(qHash(name) % 360), 120, 150);
    return engine::Sprite::fromDrawing(
        QSize(96, 96),
        [letters, colour](QPainter& painter, const QRectF& rect) {
            painter.setRenderHint(QPainter::Antialiasing);
            QRadialGradient shade(rect.center() - QPointF(rect.width() * 0.2, rect.height() * 0.25),
                                  rect.width() * 0.8);
            shade.setColorAt(0.0, colour.lighter(140));
            shade.setColorAt(1.0, colour.darker(150));
            painter.setPen(Qt::NoPen);
            painter.setBrush(shade);
            painter.drawEllipse(rect.adjusted(1, 1, -1, -1));
            painter.setPen(Qt::white);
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
    return drawn[caption] = engine::Sprite::fromDrawing(
               QSize(96, 96),
               [caption](QPainter& painter, const QRectF& rect) {
                   painter.setRenderHint(QPainter::Antialiasing);
                   const double width = rect.width() * 0.035;
                   painter.setBrush(QColor(0, 0, 0, 70));
                   painter.setPen(QPen(QColor(255, 255, 255, 150), width, Qt::DashLine));
                   painter.drawEllipse(rect.adjusted(width, width, -width, -width));
                   painter.setPen(QColor(255, 255, 255, 170));
                   painter.setFont(boldOfHeight(rect.height() * 0.2));
                   painter.drawText(rect, Qt::AlignCenter, caption);
               },
               QStringLiteral("empty seat"));
}

engine::Sprite plate() {
    static const engine::Sprite plate = engine::Sprite::fromDrawing(
        QSize(200, 56),
        [](QPainter& painter, const QRectF& rect) {
            painter.setRenderHint(QPainter::Antialiasing);
            QLinearGradient shade(rect.topLeft(), rect.bottomLeft());
            shade.setColorAt(0.0, QColor(20, 24, 30, 215));
            shade.setColorAt(1.0, QColor(6, 8, 12, 215));
            painter.setBrush(shade);
            painter.setPen(QPen(QColor(0xE8, 0xC0, 0x6A, 140), 1.5));
            const double radius = rect.height() * 0.3;
            painter.drawRoundedRect(rect.adjusted(1, 1, -1, -1), radius, radius);
        },
        QStringLiteral("plate"));
    return plate;
}

} // namespace core::TableArt
