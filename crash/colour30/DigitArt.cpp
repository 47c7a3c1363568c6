#include "crash/colour30/DigitArt.h"

#include "crash/colour30/DigitColours.h"

#include <QFont>
#include <QPainter>

namespace crash {

engine::Sprite digitBall(int digit) {
    const QStringList codes = DigitColours::colourCodes(digit);
    return engine::Sprite::fromDrawing(
        QSize(64, 64),
        [digit, codes](QPainter& painter, const QRectF& rect) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            const QRectF ball = rect.adjusted(1, 1, -1, -1);
            painter.setBrush(DigitColours::colourOf(codes.value(0)));
            painter.drawEllipse(ball);
            if (codes.size() > 1) {
                painter.setBrush(DigitColours::colourOf(codes[1]));
                // The second colour fills the right half.
                painter.drawPie(ball, -90 * 16, 180 * 16);
            }
            QFont font = painter.font();
            font.setPixelSize(int(rect.height() * 0.55));
            font.setBold(true);
            painter.setFont(font);
            painter.setPen(Qt::white);
            painter.drawText(rect, Qt::AlignCenter, QString::number(digit));
        },
        QStringLiteral("digit %1").arg(digit));
}

} // namespace crash
