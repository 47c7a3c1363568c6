/*
 * Fills the painter's window with the background colour, draws the stored tiles over it in the
 * still's own coordinates, then writes the notices in window coordinates.
 */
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
    const QRect area = painter.window();
    painter.fillRect(area, QColor::fromRgb(BootStillPixels::background));
    painter.save();
    if (area.size() != size()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Each axis stretches on its own: a still 1280 wide in a window 1920 wide is drawn 1.5
        // times as wide, whatever the height does.
        painter.scale(double(area.width()) / BootStillPixels::width,
                      double(area.height()) / BootStillPixels::height);
    }
    for (int i = 0; i < BootStillPixels::tileCount; ++i) {
        const BootStillPixels::Tile& tile = BootStillPixels::tiles[i];
        // Wraps the packaged pixels without a copy.
        const QImage pixels(reinterpret_cast<const uchar*>(BootStillPixels::pixels) + tile.offset, tile.width,
                            tile.height, tile.width * 4, QImage::Format_RGB32);
        painter.drawImage(tile.x, tile.y, pixels);
    }
    // Drops the scaling, so the notices keep their pixel size in a window of another size.
    painter.restore();
    if (notices.isEmpty())
        return;
    QFont font;
    font.setPixelSize(NoticeSize);
    painter.setFont(font);
    painter.setPen(NoticeColor);
    // Two notices give 26 * 2 + 16 = 68 pixels.
    const int height = NoticeLine * int(notices.size()) + NoticeMargin;
    painter.drawText(QRect(NoticeMargin, 0, area.width() - 2 * NoticeMargin, height),
                     Qt::AlignLeft | Qt::AlignTop, notices.join('\n'));
}

} // namespace app::BootStill
