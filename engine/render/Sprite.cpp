#include "engine/render/Sprite.h"

#include <QPainter>

#include <algorithm>
#include <vector>

namespace engine {

namespace {
// Renderings kept per sprite: a few sizes and tints cover a picture shown at rest and under a tween.
constexpr std::size_t CachedRenderings = 4;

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
    if (cache.size() > CachedRenderings)
        cache.pop_back();
    return image;
}

} // namespace engine
