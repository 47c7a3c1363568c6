#include "app/launch/BootStill.h"

#include "app/launch/BootStillPixels.h"

#include <QImage>
#include <QPainter>

namespace app::BootStill {

namespace {
// As the game's boot screen places its notices: 20 px amber lines, 16 px in from the sides.
constexpr int NoticeSize = 20;
constexpr int NoticeMargin = 16;
constexpr int NoticeLine = 26;
const QColor NoticeColor(255, 193, 7);
} // namespace

QSize size() {
    return {BootStillPixels::width, BootStillPixels::height};
}

void paint(QPainter& painter, const QStringList& notices) {
    // Wraps the packaged pixels without a copy.
    const QImage still(reinterpret_cast<const uchar*>(BootStillPixels::pixels), BootStillPixels::width,
                       BootStillPixels::height, BootStillPixels::width * 4,
                       QImage::Format_ARGB32_Premultiplied);
    const QRect area = painter.window();
    if (area.size() == still.size()) {
        painter.drawImage(0, 0, still);
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(area, still);
    }
    if (notices.isEmpty())
        return;
    QFont font;
    font.setPixelSize(NoticeSize);
    painter.setFont(font);
    painter.setPen(NoticeColor);
    const int height = NoticeLine * int(notices.size()) + NoticeMargin;
    painter.drawText(QRect(NoticeMargin, 0, area.width() - 2 * NoticeMargin, height),
                     Qt::AlignLeft | Qt::AlignTop, notices.join('\n'));
}

} // namespace app::BootStill
