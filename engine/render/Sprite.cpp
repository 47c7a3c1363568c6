/*
 * Keeps each picture behind a shared pointer and caches its renderings by size and tint. render()
 * searches the sprite's cache and, on a miss, draws or tints a new image, puts it at the front and
 * trims the pool that counts pixels across sprites. It takes the sprite's share out of the pool
 * total before changing the cache and adds it back afterwards, because the share leaves out the
 * front rendering and so shifts whenever the front does.
 */
#include "engine/render/Sprite.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <utility>
#include <vector>

namespace engine {

namespace {
// Renderings kept per sprite: the sizes and tints it shows at, at rest and under a tween (the chips of one
// value flying at several scales at once, a card narrowing as it flips).
constexpr std::size_t CachedRenderings = 16;
// Each sprite's latest rendering stays (a still screen draws nothing again); the others of every sprite
// share this many pixels, the least recently shown going first, so tweens and flips cannot grow the cache
// without end.
constexpr qint64 SharedPixels = 128 * 1024;

// The sizes renderNear() renders a drawing at: each step this much larger than the one below.
constexpr double NearStep = 1.125;

int stepUp(int pixels) {
    // The small tolerances stop rounding error from pushing an exact step up to the next one.
    // Widths 99 to 111 all give 112, so a scaling picture reuses one rendering across them.
    const double steps = std::ceil(std::log(double(pixels)) / std::log(NearStep) - 1e-9);
    return std::max(pixels, int(std::ceil(std::pow(NearStep, steps) - 1e-6)));
}

qint64 pixelsOf(const QImage& image) {
    return qint64(image.width()) * image.height();
}

QImage tinted(const QImage& image, const QColor& tint) {
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&result);
    // Multiplying by an opaque fill also colours transparent pixels, so DestinationIn then cuts
    // the result back to the source image's alpha.
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.fillRect(result.rect(), QColor(tint.red(), tint.green(), tint.blue()));
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, image);
    return result;
}
} // namespace

// The state that copies of a sprite share. It is registered with the pool for its whole lifetime,
// so trimPool() can reach its cache.
struct Sprite::Data {
    struct Rendering {
        QSize size;
        QRgb tint = 0;
        QImage image;
        // A stamp from the pool's clock, unique across sprites, so it both orders renderings by
        // age and identifies a single one.
        quint64 shown = 0;
    };

    Data() { pool().members.insert(this); }
    // A copy draws the same picture but starts with no renderings.
    Data(const Data& other)
        : name(other.name), image(other.image), size(other.size), drawing(other.drawing),
          pixelsPerUnit(other.pixelsPerUnit) {
        pool().members.insert(this);
    }
    Data& operator=(const Data&) = delete;
    // The sprite's share must leave the total with it, or pixels that no longer exist would go on
    // using up the budget.
    ~Data() {
        pool().sharedPixels -= sharedPixels();
        pool().members.erase(this);
    }

    // The pixels of the renderings past the latest.
    qint64 sharedPixels() const { return cache.empty() ? 0 : cachedPixels - pixelsOf(cache.front().image); }

    QString name;
    QImage image;
    QSize size;
    Drawing drawing;
    float pixelsPerUnit = 100.0f;
    // Newest first.
    std::vector<Rendering> cache;
    // Sum over the whole cache, latest rendering included.
    qint64 cachedPixels = 0;

    struct Pool {
        std::unordered_set<Data*> members;
        qint64 sharedPixels = 0;
        quint64 clock = 0;
    };
    static Pool& pool() {
        static Pool shared;
        return shared;
    }
    // Drops the least recently shown renderings past each sprite's latest until the rest fit the budget.
    static void trimPool() {
        // The budget is 131072 pixels: four older 140 x 190 renderings (106400) fit, and a fifth
        // (133000) makes the oldest go.
        Pool& shared = pool();
        if (shared.sharedPixels <= SharedPixels)
            return;
        std::vector<std::pair<quint64, Data*>> oldest;
        for (Data* data : shared.members)
            for (std::size_t i = 1; i < data->cache.size(); ++i)
                oldest.emplace_back(data->cache[i].shown, data);
        std::sort(oldest.begin(), oldest.end());
        for (const auto& [shown, data] : oldest) {
            if (shared.sharedPixels <= SharedPixels)
                break;
            auto& cache = data->cache;
            // Erasing shifts positions within a cache, so a rendering is looked up by its stamp
            // instead of by index.
            const auto it = std::find_if(cache.begin() + 1, cache.end(),
                                         [shown = shown](const Rendering& r) { return r.shown == shown; });
            if (it == cache.end())
                continue;
            const qint64 pixels = pixelsOf(it->image);
            data->cachedPixels -= pixels;
            shared.sharedPixels -= pixels;
            cache.erase(it);
        }
    }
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
    // Copying the data lets other holders keep their scale; the result compares unequal to this
    // sprite and fills a cache of its own.
    auto data = std::make_shared<Data>(*m_data);
    data->pixelsPerUnit = pixelsPerUnit;
    return Sprite(std::move(data));
}

QImage Sprite::renderNear(const QSize& pixelSize, const QColor& tint) const {
    if (!m_data || !m_data->drawing || pixelSize.isEmpty())
        return render(pixelSize, tint);
    const QRgb tintKey = tint.rgb() | 0xff000000u;
    // An exact rendering already in the cache is preferred, as it needs no scaling by the painter.
    for (const Data::Rendering& rendering : m_data->cache)
        if (rendering.size == pixelSize && rendering.tint == tintKey)
            return render(pixelSize, tint);
    return render(QSize(stepUp(pixelSize.width()), stepUp(pixelSize.height())), tint);
}

QImage Sprite::render(const QSize& pixelSize, const QColor& tint) const {
    if (!m_data || pixelSize.isEmpty())
        return {};
    // Alpha is forced to opaque, so tints that differ only in alpha share a rendering.
    const QRgb tintKey = tint.rgb() | 0xff000000u;
    const bool white = tintKey == 0xffffffffu;
    // A bitmap is cached under its natural size, giving one entry per tint whatever size is asked
    // for.
    const QSize size = m_data->drawing ? pixelSize : m_data->size;
    if (!m_data->drawing && white)
        return m_data->image;

    Data::Pool& pool = Data::pool();
    auto& cache = m_data->cache;
    for (std::size_t i = 0; i < cache.size(); ++i) {
        if (cache[i].size == size && cache[i].tint == tintKey) {
            pool.sharedPixels -= m_data->sharedPixels();
            // Moves the hit to the front and keeps the others in order, so the back stays the
            // least recently shown.
            std::rotate(cache.begin(), cache.begin() + std::ptrdiff_t(i),
                        cache.begin() + std::ptrdiff_t(i) + 1);
            cache.front().shown = ++pool.clock;
            pool.sharedPixels += m_data->sharedPixels();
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
    pool.sharedPixels -= m_data->sharedPixels();
    cache.insert(cache.begin(), {size, tintKey, image, ++pool.clock});
    m_data->cachedPixels += pixelsOf(image);
    // Must run before the share is added back, so that the dropped rendering is no longer counted
    // in the pool.
    if (cache.size() > CachedRenderings) {
        m_data->cachedPixels -= pixelsOf(cache.back().image);
        cache.pop_back();
    }
    pool.sharedPixels += m_data->sharedPixels();
    // Cannot drop the image just made, which is now at the front.
    Data::trimPool();
    return image;
}

} // namespace engine
