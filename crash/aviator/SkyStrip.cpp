#include "crash/aviator/SkyStrip.h"

#include "engine/render/PaintHash.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/RectTransform.h"

#include <QPainter>

#include <cmath>

namespace crash {

namespace {
const QColor Sky(0x10, 0x10, 0x18);
const QColor Band(255, 255, 255, 18);
constexpr double BandWidth = 40.0;
} // namespace

// The bands rise at 45 degrees, each from the strip's bottom edge to its top edge, starting one height left
// of the strip's left edge and then every period: within a period their offsets are the same everywhere.
const QImage& SkyStrip::tile(int height) {
    if (m_tile.height() == height)
        return m_tile;
    m_tile = QImage(Period, height, QImage::Format_RGB32);
    m_tile.fill(Sky);
    QPainter painter(&m_tile);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Band, BandWidth));
    // Back far enough that every band reaching into the period is drawn.
    const double first =
        std::fmod(-double(height), double(Period)) - Period * std::ceil((height + BandWidth) / Period);
    for (double x = first; x < Period + BandWidth; x += Period)
        painter.drawLine(QPointF(x, height), QPointF(x + height, 0));
    return m_tile;
}

QRectF SkyStrip::bandsRect(const QRectF& rect) const {
    if (!strip)
        return rect;
    const engine::RectTransform* own = rectTransform();
    if (!own || strip->parent() != own->parent())
        return rect;
    // Siblings: the strip's rectangle in this one's local space (y up), then in painter coordinates.
    bool invertible = false;
    const QMatrix4x4 toOwn = own->localMatrix().inverted(&invertible) * strip->localMatrix();
    if (!invertible)
        return rect;
    // The strip drifts about a pixel a frame; a window shows it on steps of DriftStep, a pace the eye cannot
    // tell on bands this faint, so the sky repaints a few times a second rather than every frame.
    QRectF bands = paintRectOf(toOwn.mapRect(strip->rect()));
    bands.moveLeft(std::floor(bands.left() / DriftStep) * DriftStep);
    return bands;
}

void SkyStrip::paint(QPainter& painter, const QRectF& shown) {
    const QTransform toDevice = painter.worldTransform();
    const QRectF rect = bandsRect(shown);
    if (rect.isEmpty() || shown.isEmpty() || !toDevice.isAffine())
        return;
    const double scale = std::hypot(toDevice.m21(), toDevice.m22());
    const int height = int(std::lround(rect.height() * scale));
    if (height <= 0)
        return;
    painter.save();
    painter.setOpacity(painter.opacity() * drawColor().alphaF());
    // On whole pixels the tiles are copied rather than resampled; only those over the device are drawn.
    const QPointF origin = toDevice.map(rect.topLeft());
    const int left = int(std::round(origin.x()));
    const int top = int(std::round(origin.y()));
    const int width = int(std::lround(rect.width() * std::hypot(toDevice.m11(), toDevice.m12())));
    const QRect seen = toDevice.mapRect(shown).toAlignedRect() & QRect(left, top, width, height);
    painter.resetTransform();
    painter.setClipRect(seen, Qt::IntersectClip);
    const QImage& period = tile(height);
    const int deviceWidth = painter.device() ? painter.device()->width() : left + width;
    const int skipped = left < 0 ? -left / Period : 0;
    for (int x = left + skipped * Period; x < std::min({left + width, deviceWidth, seen.right() + 1});
         x += Period)
        if (x + Period > seen.left())
            painter.drawImage(QPoint(x, top), period);
    painter.restore();
}

std::optional<engine::Graphic::PaintSummary> SkyStrip::paintSummary(const QRectF& rect) {
    engine::PaintHash hash;
    hash.add(QStringLiteral("sky strip"));
    hash.add(rect);
    hash.add(bandsRect(rect));
    hash.add(drawColor().rgba64());
    return PaintSummary{hash.value(), rect};
}

void SkyStrip::declareFields(engine::FieldList& fields) {
    engine::Graphic::declareFields(fields);
    fields.ref("strip", strip);
}

} // namespace crash
