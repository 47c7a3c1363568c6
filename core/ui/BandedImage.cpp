/*
 * Draws a picture as a stack of full-width strips, so that no single copy is large.
 */
#include "core/ui/BandedImage.h"

#include <QPainter>

#include <algorithm>

namespace core {

namespace {
// Must stay below the limit of about 96 rows.
constexpr int BandRows = 64;
}

// The last band takes what is left: 150 rows are drawn as 64, 64 and 22. An empty picture draws
// nothing.
void drawBanded(QPainter& painter, const QPoint& at, const QImage& picture) {
    for (int top = 0; top < picture.height(); top += BandRows) {
        const int rows = std::min(BandRows, picture.height() - top);
        painter.drawImage(at + QPoint(0, top), picture, QRect(0, top, picture.width(), rows));
    }
}

} // namespace core
