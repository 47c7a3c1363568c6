/*
 * Draws a history badge as a coloured disc with centred white text; the drawing lambda holds its
 * own copies of both arguments.
 */
#include "roundtables/BadgeArt.h"

#include <QFont>
#include <QPainter>

namespace roundtables {

engine::Sprite textBadge(const QString& text, const QColor& colour) {
    return engine::Sprite::fromDrawing(
        QSize(48, 48),
        [text, colour](QPainter& painter, const QRectF& rect) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            painter.drawEllipse(rect.adjusted(1, 1, -1, -1));
            // The pixel size is cut to an integer: at a height of 48, "Tie" gets 16 (16.32) and
            // "Banker" gets 11 (11.52).
            QFont font = painter.font();
            // Longer texts take a smaller type to stay on the disc.
            font.setPixelSize(int(rect.height() * (text.size() > 3 ? 0.24 : 0.34)));
            font.setBold(true);
            painter.setFont(font);
            painter.setPen(Qt::white);
            painter.drawText(rect, Qt::AlignCenter | Qt::TextWordWrap, text);
        },
        QStringLiteral("badge ") + text);
}

} // namespace roundtables
