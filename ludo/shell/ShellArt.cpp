/*
 * Draws the shell's round pictures with QPainter instead of loading image files: initials, avatars
 * and rings. Each function returns a sprite made from a drawing callback, which captures its
 * values by copy and so does not depend on the caller's variables. Sizes inside the callbacks are
 * fractions of the given rectangle, so the drawings scale with it.
 */
#include "ludo/shell/ShellArt.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStringList>

#include <array>

namespace ludo::ShellArt {

namespace {

// The double remainder keeps the index in 0 to 7 for negative numbers too: -1 gives 7, and 8 gives
// 0.
QColor discColor(int index) {
    static const std::array<QColor, 8> colors{
        QColor(46, 160, 79),  QColor(41, 128, 215), QColor(244, 196, 48), QColor(214, 48, 49),
        QColor(142, 68, 173), QColor(230, 126, 34), QColor(22, 160, 133), QColor(192, 57, 43)};
    return colors[std::size_t(((index % 8) + 8) % 8)];
}

void disc(QPainter& painter, const QRectF& rect, const QColor& color) {
    painter.setRenderHint(QPainter::Antialiasing);
    // The light centre sits up and left of the middle by a fifth of the size, which makes the disc
    // look like a ball.
    QRadialGradient shade(rect.center() - QPointF(rect.width() * 0.2, rect.height() * 0.2),
                          rect.width() * 0.75);
    shade.setColorAt(0.0, color.lighter(140));
    shade.setColorAt(1.0, color.darker(140));
    // The pen stays off after the call; avatar relies on this to draw its shapes without outlines.
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawEllipse(rect);
}

} // namespace

// "Ann Lee Roe" gives "AL". A name that is empty or only spaces gives no letters and is drawn as
// "?". The colour comes from the hash of the whole name, so equal initials can have different
// discs.
engine::Sprite initials(const QString& name) {
    QString letters;
    for (const QString& word : name.split(QLatin1Char(' '), Qt::SkipEmptyParts).mid(0, 2))
        letters += word.front().toUpper();
    const QColor color = discColor(int(qHash(name) % 8));
    return engine::Sprite::fromDrawing(
        QSize(96, 96),
        [letters, color](QPainter& painter, const QRectF& rect) {
            disc(painter, rect, color);
            QFont font = painter.font();
            font.setPixelSize(int(rect.height() * 0.4));
            font.setBold(true);
            painter.setFont(font);
            painter.setPen(Qt::white);
            painter.drawText(rect, Qt::AlignCenter, letters.isEmpty() ? QStringLiteral("?") : letters);
        },
        QStringLiteral("initials ") + letters);
}

engine::Sprite avatar(int no) {
    const QColor color = discColor(no);
    return engine::Sprite::fromDrawing(QSize(96, 96), [no, color](QPainter& painter, const QRectF& rect) {
        disc(painter, rect, color);
        QPainterPath clip;
        clip.addEllipse(rect);
        // The shoulders reach below the disc, so the clip cuts them along its edge.
        painter.setClipPath(clip);
        const double w = rect.width();
        const QPointF head = rect.center() - QPointF(0, w * 0.1);
        painter.setBrush(QColor(255, 224, 189));
        painter.drawEllipse(head, w * 0.2, w * 0.22);
        painter.drawEllipse(QPointF(rect.center().x(), rect.bottom() + w * 0.1), w * 0.36, w * 0.32);
        // Hair or cap, one of four, so neighbouring avatars differ by more than their colour.
        painter.setBrush(color.darker(200));
        const QRectF top(head.x() - w * 0.21, head.y() - w * 0.25, w * 0.42, w * 0.22);
        // Colours repeat every eight numbers and hair every four, so avatars 0 and 8 look the
        // same.
        switch (no % 4) {
        case 0:
            // Qt counts angles in sixteenths of a degree, so this is the upper half.
            painter.drawChord(top, 0, 180 * 16);
            break;
        case 1:
            painter.drawRect(top.adjusted(0, w * 0.05, 0, -w * 0.06));
            painter.drawRect(top.adjusted(-w * 0.05, w * 0.12, w * 0.1, 0));
            break;
        case 2:
            painter.drawPie(top.adjusted(-w * 0.04, -w * 0.04, w * 0.04, w * 0.2), 20 * 16, 140 * 16);
            break;
        default:
            painter.drawEllipse(QPointF(head.x(), top.top() + w * 0.02), w * 0.08, w * 0.08);
            painter.drawChord(top, 0, 180 * 16);
            break;
        }
        painter.setBrush(QColor(40, 40, 40));
        painter.drawEllipse(head + QPointF(-w * 0.07, 0), w * 0.025, w * 0.03);
        painter.drawEllipse(head + QPointF(w * 0.07, 0), w * 0.025, w * 0.03);
    });
}

engine::Sprite ring(const QColor& color) {
    return engine::Sprite::fromDrawing(QSize(112, 112), [color](QPainter& painter, const QRectF& rect) {
        painter.setRenderHint(QPainter::Antialiasing);
        // Half the pen lies outside the path: at 112 wide that is 3.36, within the inset of 4.48,
        // so the ring is not cut off.
        painter.setPen(QPen(color, rect.width() * 0.06));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(rect.adjusted(rect.width() * 0.04, rect.height() * 0.04, -rect.width() * 0.04,
                                          -rect.height() * 0.04));
    });
}

} // namespace ludo::ShellArt
