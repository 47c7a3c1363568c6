#include "engine/render/Sprite.h"

#include <QPainter>

#include <algorithm>
#include <vector>

namespace engine {

namespace {
// Renderings kept per sprite: the sizes and tints it shows at, at rest and under a tween (the chips of one
// value flying at several scales at once). Past the first few, only while their pixels fit a budget, so a
// large picture keeps no more than before.
constexpr std::size_t CachedRenderings = 16;
constexpr std::size_t AlwaysCached = 4;
constexpr qint64 CachedPixels = 512 * 1024;

qint64 pixelsOf(const QImage& image) {
    return qint64(image.width()) * image.height();
}

QImage tinted(const QImage& image, const QColor& tint) {
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&result);
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.fillRect(result.rect(), QColor(tint.red(), tint.green(), tint.blue()));
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, image);
    return result;
}
} // namespace

struct Sprite::Data {
    struct Rendering {
        QSize size;
        QRgb tint = 0;
        QImage image;
    };

    QString name;
    QImage image;
    QSize size;
    Drawing drawing;
    float pixelsPerUnit = 100.0f;
    std::vector<Rendering> cache;
    qint64 cachedPixels = 0;
};

Sprite Sprite::fromImage(const QImage& image, const QString& name) {
    if (image.isNull())
        return {};
    auto data = std::make_shared<Data>();
    data->name = name;
    data->image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    data->size = image.size();
    return Sprite(std::move(data));
}

Sprite Sprite::fromDrawing(const QSize& size, Drawing drawing, const QString& name) {
    if (size.isEmpty() || !drawing)
        return {};
    auto data = std::make_shared<Data>();
    data->name = name;
    data->size = size;
    data->drawing = std::move(drawing);
    return Sprite(std::move(data));
}

QString Sprite::name() const {
    return m_data ? m_data->name : QString();
}

QSize Sprite::size() const {
    return m_data ? m_data->size : QSize();
}

float Sprite::pixelsPerUnit() const {
    return m_data ? m_data->pixelsPerUnit : 100.0f;
}

Sprite Sprite::withPixelsPerUnit(float pixelsPerUnit) const {
    if (!m_data || pixelsPerUnit <= 0.0f)
        return *this;
    auto data = std::make_shared<Data>(*m_data);
    data->pixelsPerUnit = pixelsPerUnit;
    data->cache.clear();
    data->cachedPixels = 0;
    return Sprite(std::move(data));
}

QImage Sprite::render(const QSize& pixelSize, const QColor& tint) const {
    if (!m_data || pixelSize.isEmpty())
        return {};
    const QRgb tintKey = tint.rgb() | 0xff000000u;
    const bool white = tintKey == 0xffffffffu;
    const QSize size = m_data->drawing ? pixelSize : m_data->size;
    if (!m_data->drawing && white)
        return m_data->image;

    auto& cache = m_data->cache;
    for (std::size_t i = 0; i < cache.size(); ++i) {
        if (cache[i].size == size && cache[i].tint == tintKey) {
            std::rotate(cache.begin(), cache.begin() + std::ptrdiff_t(i),
                        cache.begin() + std::ptrdiff_t(i) + 1);
            return cache.front().image;
        }
    }
    QImage image;
    if (m_data->drawing) {
        image = QImage(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        m_data->drawing(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    } else {
        image = m_data->image;
    }
    if (!white)
        image = tinted(image, tint);
    cache.insert(cache.begin(), {size, tintKey, image});
    m_data->cachedPixels += pixelsOf(image);
    while (cache.size() > CachedRenderings ||
           (cache.size() > AlwaysCached && m_data->cachedPixels > CachedPixels)) {
        m_data->cachedPixels -= pixelsOf(cache.back().image);
        cache.pop_back();
    }
    return image;
}

} // namespace engine
