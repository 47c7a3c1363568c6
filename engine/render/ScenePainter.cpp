/*
 * Gathers one snapshot of everything to be drawn, then replays it once for a whole frame or once
 * per band for a partial one. paint() collects the world renderers, sorts them for each camera and
 * lists the canvas items; paintPart() then draws background, world and canvases in that order, so
 * later items cover earlier ones. Places stored beside the items let a band skip those that miss
 * it. With an observer the whole frame is drawn, and a given area and its places are ignored.
 */
#include "engine/render/ScenePainter.h"

#include "engine/render/Camera.h"
#include "engine/render/PaintHash.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/UiDrawList.h"
#include "engine/scene/Engine.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <QPainter>

#include <algorithm>

namespace engine {

namespace {
// Renderers outside the root canvases, in hierarchy order.
void collectWorld(GameObject* object, std::vector<Renderer*>& renderers) {
    // An inactive or dying object hides its whole subtree, because the walk stops before reaching
    // its children.
    if (!object->activeSelf() || object->destroyPending())
        return;
    // Only a parentless object with an enabled canvas is left out; a nested canvas, or a root
    // whose canvas is disabled, is walked as part of the world.
    if (!object->parent())
        if (auto* canvas = object->getComponent<Canvas>(); canvas && canvas->enabled())
            return;
    for (Component* component : object->components())
        if (auto* renderer = dynamic_cast<Renderer*>(component); renderer && renderer->enabled())
            renderers.push_back(renderer);
    for (GameObject* child : object->children())
        collectWorld(child, renderers);
}

// Lower sorting orders first, then farther from the camera first, then hierarchy order.
std::vector<Renderer*> inDrawOrder(const Camera& camera, const std::vector<Renderer*>& renderers) {
    struct Entry {
        Renderer* renderer;
        float depth;
        std::size_t order;
    };
    // In view space the camera looks along negative z, so negating z gives a depth that grows with
    // distance: view z -5 becomes 5 and draws before view z -2.
    const QMatrix4x4 view = camera.viewMatrix();
    std::vector<Entry> entries;
    entries.reserve(renderers.size());
    for (std::size_t i = 0; i < renderers.size(); ++i)
        entries.push_back({renderers[i], -view.map(renderers[i]->transform()->position()).z(), i});
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.renderer->sortingOrder() != b.renderer->sortingOrder())
            return a.renderer->sortingOrder() < b.renderer->sortingOrder();
        if (a.depth != b.depth)
            return a.depth > b.depth;
        // std::sort is not stable, so the collection index settles ties and keeps overlapping
        // renderers from swapping between frames.
        return a.order < b.order;
    });
    std::vector<Renderer*> sorted;
    sorted.reserve(entries.size());
    for (const Entry& entry : entries)
        sorted.push_back(entry.renderer);
    return sorted;
}

void setHints(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::TextAntialiasing);
}
} // namespace

// Shared by all bands of one paint() call. Each places list runs parallel to its items by index
// and stays empty for a whole-frame paint, which paintPart() takes as nothing to skip.
struct ScenePainter::Frame {
    QColor background;
    struct View {
        ScreenProjection projection;
        std::vector<Renderer*> renderers;
        std::vector<std::optional<QRect>> places;
    };
    // Per camera, the world's renderers in the order they draw.
    std::vector<View> world;
    ScreenProjection canvasProjection;
    std::vector<UiDrawList::Item> canvases;
    std::vector<std::optional<QRect>> canvasPlaces;
};

namespace {
// Qt's raster engine splits a fill of more spans than this across its thread pool.
constexpr int BandRows = 80;

// QRect::bottom() is the last row inside the rectangle, hence the added one: rows 0 to 199 give
// bands of 80, 80 and 40 rows.
std::vector<QRect> bandsOf(const QRegion& area) {
    std::vector<QRect> bands;
    for (const QRect& rect : area)
        for (int top = rect.top(); top <= rect.bottom(); top += BandRows)
            bands.emplace_back(rect.left(), top, rect.width(), std::min(BandRows, rect.bottom() + 1 - top));
    return bands;
}
} // namespace

void ScenePainter::paint(QPainter& painter, const QRegion& area, ItemObserver* observer,
                         const ItemPlaces* places) {
    setHints(painter);
    Frame frame{
        QColor(Qt::black), {}, ScreenProjection::canvas(QSizeF(Screen::size())), UiDrawList::collect(), {}};
    const std::vector<Camera*> cameras = Camera::allCameras();
    if (!cameras.empty()) {
        frame.background = cameras.front()->backgroundColor();
        std::vector<Renderer*> renderers;
        for (GameObject* root : Engine::instance().roots())
            collectWorld(root, renderers);
        // Without renderers the world stays empty, but the first camera's background still
        // applies.
        if (!renderers.empty())
            for (Camera* camera : cameras)
                frame.world.push_back({camera->projection(), inDrawOrder(*camera, renderers), {}});
    }
    // A null rectangle tells paintPart() to draw the whole frame.
    if (observer || area.isEmpty()) {
        paintPart(painter, frame, QRect(), observer);
    } else {
        const auto placeOf = [places](const void* item) {
            return places ? places->placeOf(item) : std::nullopt;
        };
        for (Frame::View& view : frame.world)
            for (Renderer* renderer : view.renderers)
                view.places.push_back(placeOf(renderer));
        for (const UiDrawList::Item& item : frame.canvases)
            frame.canvasPlaces.push_back(item.graphic ? placeOf(item.graphic) : placeOf(item.renderer));
        for (const QRect& band : bandsOf(area))
            paintPart(painter, frame, band, nullptr);
    }
    // The last part drawn can leave its clip, transform and opacity on the painter, so they are
    // reset for whatever the caller draws next.
    painter.resetTransform();
    painter.setClipping(false);
    painter.setOpacity(1.0);
}

void ScenePainter::paintPart(QPainter& painter, const Frame& frame, const QRect& part,
                             ItemObserver* observer) {
    const bool whole = part.isNull();
    painter.resetTransform();
    painter.setOpacity(1.0);
    if (!whole)
        painter.setClipRect(part);
    if (observer)
        observer->beginItem(nullptr);
    painter.fillRect(QRect(QPoint(0, 0), Screen::size()), frame.background);
    // Whether the item at index of places drew nowhere in this part.
    const auto elsewhere = [&](const std::vector<std::optional<QRect>>& places, std::size_t index) {
        // An item without a recorded place is drawn; only a known rectangle that misses the part
        // justifies leaving it out.
        return index < places.size() && places[index] && !places[index]->intersects(part);
    };
    for (const Frame::View& view : frame.world)
        for (std::size_t i = 0; i < view.renderers.size(); ++i) {
            Renderer* renderer = view.renderers[i];
            if (elsewhere(view.places, i))
                continue;
            if (observer)
                observer->beginItem(renderer);
            // A renderer may leave its transform or opacity behind, so each one starts from the
            // defaults.
            painter.resetTransform();
            painter.setOpacity(1.0);
            renderer->render(painter, view.projection);
        }
    bool clipping = false;
    QRectF clip;
    for (std::size_t i = 0; i < frame.canvases.size(); ++i) {
        const UiDrawList::Item& item = frame.canvases[i];
        // Fully transparent items are dropped before the observer hears of them.
        if (item.alpha <= 0.0f || elsewhere(frame.canvasPlaces, i))
            continue;
        const void* key =
            item.graphic ? static_cast<const void*>(item.graphic) : static_cast<const void*>(item.renderer);
        // The item's clip is its own state: set after the observer hears of it, so a mask that changes
        // counts against the masked item and not the one before it.
        if (observer)
            observer->beginItem(key);
        // Clip rectangles are in screen pixels, so the transform must be identity before one is
        // set.
        painter.resetTransform();
        // Neighbours with the same clip skip the painter calls. In a band a changed clip is
        // rebuilt from the band's rectangle, since intersecting with the previous item's clip
        // would wrongly narrow the new one.
        if (item.clipped != clipping || (item.clipped && item.clip != clip)) {
            clipping = item.clipped;
            clip = item.clip;
            if (!whole)
                painter.setClipRect(part);
            if (clipping)
                painter.setClipRect(clip, whole ? Qt::ReplaceClip : Qt::IntersectClip);
            else if (whole)
                painter.setClipping(false);
        }
        const QRectF rect = item.graphic ? Graphic::paintRectOf(item.rect) : QRectF();
        if (observer && item.graphic) {
            // The graphic is given only its rect, so transform, opacity and clip are mixed in
            // here; moving it then changes the hash even when its picture is the same.
            if (const std::optional<Graphic::PaintSummary> summary = item.graphic->paintSummary(rect)) {
                PaintHash hash;
                hash.add(summary->hash);
                hash.add(item.toScreen);
                hash.add(item.alpha);
                hash.add(clipping);
                QRectF bounds = item.toScreen.mapRect(summary->bounds);
                if (clipping) {
                    hash.add(clip);
                    bounds &= clip;
                }
                observer->summarisedItem(hash.value(), bounds);
                continue;
            }
        }
        painter.setOpacity(double(item.alpha));
        if (item.graphic) {
            painter.setWorldTransform(item.toScreen);
            item.graphic->paint(painter, rect);
        } else {
            item.renderer->render(painter, frame.canvasProjection);
        }
    }
}

QImage ScenePainter::render() {
    QImage image(Screen::size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    paint(painter);
    return image;
}

bool ScenePainter::saveScreenshot(const QString& filePath) {
    return render().save(filePath, "PNG");
}

} // namespace engine
