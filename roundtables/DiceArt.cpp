/*
 * Draws a pair of dice for a total as one sprite. dicePair splits the total into two faces and
 * drawDie paints each from the pip table, with all its measures taken from the die's width.
 */
#include "roundtables/DiceArt.h"

#include <QPainter>

#include <algorithm>

namespace roundtables {

namespace {

// Pip centres on a 3 x 3 grid, per face.
const std::vector<std::vector<QPointF>> Pips{
    {{1, 1}},
    {{0, 0}, {2, 2}},
    {{0, 0}, {1, 1}, {2, 2}},
    {{0, 0}, {2, 0}, {0, 2}, {2, 2}},
    {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}},
    {{0, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {2, 2}},
};

void drawDie(QPainter& painter, const QRectF& rect, int pips) {
    painter.setPen(QPen(QColor(0x55, 0x55, 0x55), rect.width() * 0.03));
    painter.setBrush(QColor(0xFA, 0xFA, 0xF5));
    painter.drawRoundedRect(rect, rect.width() * 0.18, rect.width() * 0.18);
    painter.setPen(Qt::NoPen);
    painter.setBrush(pips == 1 ? QColor(0xC0, 0x39, 0x2B) : QColor(0x22, 0x22, 0x22));
    // Quarters of the width put the grid's columns and rows at 1/4, 1/2 and 3/4 of the die.
    const double cell = rect.width() / 4.0;
    const double radius = rect.width() * (pips == 1 ? 0.12 : 0.09);
    for (const QPointF& pip : Pips[std::clamp(pips, 1, 6) - 1])
        painter.drawEllipse(QPointF(rect.left() + cell * (pip.x() + 1), rect.top() + cell * (pip.y() + 1)),
                            radius, radius);
}

} // namespace

engine::Sprite dicePair(int total) {
    // The first die takes the larger half: 7 gives 4 and 3, 12 gives 6 and 6. Below 2 or above 12
    // the clamps still yield valid faces, but their sum is no longer the total.
    const int first = std::clamp((total + 1) / 2, 1, 6);
    const int second = std::clamp(total - first, 1, 6);
    return engine::Sprite::fromDrawing(
        QSize(140, 64),
        [first, second](QPainter& painter, const QRectF& rect) {
            painter.setRenderHint(QPainter::Antialiasing);
            // In a 140 by 64 rectangle each die is 60 wide with a margin of 2, which leaves 16
            // between them.
            const double side = rect.height() - 4;
            drawDie(painter, QRectF(rect.left() + 2, rect.top() + 2, side, side), first);
            drawDie(painter, QRectF(rect.right() - 2 - side, rect.top() + 2, side, side), second);
        },
        QStringLiteral("dice %1").arg(total));
}

} // namespace roundtables
