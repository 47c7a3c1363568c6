/*
 * Turns the pocket numbers into small images on first use and hands them out by pocket index
 * afterwards.
 */
#include "roulette/PocketLabels.h"

#include "roulette/BetCodes.h"

#include <QPainter>

namespace roulette {

// A new font or pocket count rebuilds the whole set, which ends earlier references. The index must
// be below the pocket count.
const QImage& PocketLabels::picture(std::size_t index, const QFont& font) {
    const auto& pockets = BetCodes::wheelPockets();
    if (m_pictures.size() != pockets.size() || font != m_font) {
        m_font = font;
        m_pictures.clear();
        for (const int number : pockets) {
            QImage picture(Box, QImage::Format_ARGB32_Premultiplied);
            picture.fill(Qt::transparent);
            QPainter painter(&picture);
            painter.setRenderHint(QPainter::TextAntialiasing);
            painter.setFont(font);
            painter.setPen(Qt::white);
            painter.drawText(QRectF(QPointF(0, 0), QSizeF(Box)), Qt::AlignCenter,
                             number == 37 ? QStringLiteral("00") : QString::number(number));
            // The painter has to let go of the image before it is moved away.
            painter.end();
            m_pictures.push_back(std::move(picture));
        }
    }
    return m_pictures[index];
}

} // namespace roulette
