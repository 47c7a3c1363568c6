/*
 * Paints the felt behind a round table from a cached picture. Painting works out how many device
 * pixels the rectangle covers, redraws the cache when that size differs from the kept one, then
 * copies it at a whole pixel. The summary hashes the inputs of that drawing.
 */
#include "roundtables/FeltPicture.h"

#include "core/ui/BandedImage.h"
#include "core/ui/TableArt.h"
#include "engine/render/PaintHash.h"

#include <QPainter>

#include <cmath>

namespace roundtables {

void FeltPicture::paint(QPainter& painter, const QRectF& rect) {
    const QTransform toDevice = painter.worldTransform();
    if (rect.isEmpty() || !toDevice.isAffine())
        return;
    // The length of each transformed unit axis is its scale, which also holds under rotation: 1280
    // x 720 at scale 1.5 gives 1920 x 1080.
    const QSize size(int(std::lround(rect.width() * std::hypot(toDevice.m11(), toDevice.m12()))),
                     int(std::lround(rect.height() * std::hypot(toDevice.m21(), toDevice.m22()))));
    if (size.isEmpty())
        return;
    if (m_picture.size() != size) {
        // Drawn straight in its kept format: no second screenful while it is made.
        m_picture = QImage();
        m_picture = QImage(size, QImage::Format_RGB32);
        QPainter canvas(&m_picture);
        canvas.setRenderHint(QPainter::Antialiasing);
        canvas.setRenderHint(QPainter::TextAntialiasing);
        canvas.setRenderHint(QPainter::SmoothPixmapTransform);
        core::TableArt::paintRoom(canvas, QRectF(QPointF(0, 0), QSizeF(size)), colour, table, corner);
    }
    painter.save();
    // The picture has no alpha of its own, so fading goes through the painter: opacity 0.5 with a
    // tint alpha of 0.5 draws at 0.25.
    painter.setOpacity(painter.opacity() * drawColor().alphaF());
    // On whole pixels, unscaled: a plain copy.
    const QPointF origin = toDevice.map(rect.topLeft());
    painter.resetTransform();
    core::drawBanded(painter, QPoint(int(std::lround(origin.x())), int(std::lround(origin.y()))), m_picture);
    painter.restore();
}

// A new field that changes the drawing has to be added to this hash too.
std::optional<engine::Graphic::PaintSummary> FeltPicture::paintSummary(const QRectF& rect) {
    engine::PaintHash hash;
    hash.add(QStringLiteral("felt"));
    hash.add(rect);
    hash.add(table);
    hash.add(corner);
    hash.add(colour.rgba64());
    hash.add(drawColor().rgba64());
    return PaintSummary{hash.value(), rect};
}

} // namespace roundtables
