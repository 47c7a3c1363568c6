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
    if (!object->activeSelf() || object->destroyPending())
        return;
    if (!object->parent())
        if (auto* canvas = object->getComponent<Canvas>(); canvas && canvas->enabled())
            return;
    for (Component* component : object->components())
        if (auto* renderer = dynamic_cast<Renderer*>(component); renderer && renderer->enabled())
            renderers.push_back(renderer);
    for (GameObject* child : object->children())
        collectWorld(child, renderers);
}

void setHints(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::TextAntialiasing);
}
} // namespace

void ScenePainter::paint(QPainter& painter, const QRegion& area, ItemObserver* observer,
                         const ItemFilter* filter) {
    setHints(painter);
    if (!area.isEmpty())
        painter.setClipRegion(area);
    const std::vector<Camera*> cameras = Camera::allCameras();
    if (observer)
        observer->beginItem(nullptr);
    painter.fillRect(QRect(QPoint(0, 0), Screen::size()),
                     cameras.empty() ? QColor(Qt::black) : cameras.front()->backgroundColor());
    paintWorld(painter, observer, filter);
    paintCanvases(painter, area, observer, filter);
    painter.resetTransform();
    painter.setClipping(false);
    painter.setOpacity(1.0);
}

void ScenePainter::paintWorld(QPainter& painter, ItemObserver* observer, const ItemFilter* filter) {
    const std::vector<Camera*> cameras = Camera::allCameras();
    if (cameras.empty())
        return;
    std::vector<Renderer*> renderers;
    for (GameObject* root : Engine::instance().roots())
        collectWorld(root, renderers);
    if (renderers.empty())
        return;
    struct Entry {
        Renderer* renderer;
        float depth;
        std::size_t order;
    };
    for (Camera* camera : cameras) {
        const QMatrix4x4 view = camera->viewMatrix();
        std::vector<Entry> entries;
        entries.reserve(renderers.size());
        for (std::size_t i = 0; i < renderers.size(); ++i)
            entries.push_back({renderers[i], -view.map(renderers[i]->transform()->position()).z(), i});
        std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
            if (a.renderer->sortingOrder() != b.renderer->sortingOrder())
                return a.renderer->sortingOrder() < b.renderer->sortingOrder();
            if (a.depth != b.depth)
                return a.depth > b.depth;
            return a.order < b.order;
        });
        const ScreenProjection projection = camera->projection();
        for (const Entry& entry : entries) {
            if (filter && filter->skips(entry.renderer))
                continue;
            if (observer)
                observer->beginItem(entry.renderer);
            painter.resetTransform();
            painter.setOpacity(1.0);
            entry.renderer->render(painter, projection);
        }
    }
}

void ScenePainter::paintCanvases(QPainter& painter, const QRegion& area, ItemObserver* observer,
                                 const ItemFilter* filter) {
    const ScreenProjection projection = ScreenProjection::canvas(QSizeF(Screen::size()));
    bool clipping = false;
    QRectF clip;
    for (const UiDrawList::Item& item : UiDrawList::collect()) {
        if (item.alpha <= 0.0f)
            continue;
        const void* key =
            item.graphic ? static_cast<const void*>(item.graphic) : static_cast<const void*>(item.renderer);
        if (filter && filter->skips(key))
            continue;
        // The item's clip is its own state: set after the observer hears of it, so a mask that changes
        // counts against the masked item and not the one before it.
        if (observer)
            observer->beginItem(key);
        painter.resetTransform();
        if (item.clipped != clipping || (item.clipped && item.clip != clip)) {
            clipping = item.clipped;
            clip = item.clip;
            if (!area.isEmpty())
                painter.setClipRegion(area);
            if (clipping)
                painter.setClipRect(clip, area.isEmpty() ? Qt::ReplaceClip : Qt::IntersectClip);
            else if (area.isEmpty())
                painter.setClipping(false);
        }
        const QRectF rect = item.graphic ? Graphic::paintRectOf(item.rect) : QRectF();
        if (observer && item.graphic) {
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
            item.renderer->render(painter, projection);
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
