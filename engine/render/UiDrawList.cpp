/*
 * Flattens the canvas trees into one list of drawable items, bottom to top, and answers pointer
 * hits from the same list. A collector walks each root canvas depth first, handing transform,
 * alpha, hit permission and clip down by value, and appends items to layers that are sorted by
 * order at the end. Hit testing builds a fresh list and reads it backwards, so what is drawn last
 * is hit first.
 */
#include "engine/render/UiDrawList.h"

#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"

#include <QMatrix4x4>

#include <algorithm>
#include <typeinfo>
#include <unordered_map>

namespace engine {

namespace {
// What a component's class takes part in here, found once per class: a dynamic_cast per component and
// frame costs more than the rest of the walk.
struct Kinds {
    bool group = false;
    bool canvas = false;
    bool graphic = false;
    bool renderer = false;
    bool mask = false;
};

// The key is the object's dynamic type, so the casts run for the first component of each class
// only. A true flag is what permits the static_casts in visit(). References into an unordered_map
// survive later insertions.
const Kinds& kindsOf(Component* component) {
    static std::unordered_map<const std::type_info*, Kinds> known;
    const auto [found, added] = known.try_emplace(&typeid(*component));
    if (added)
        found->second = {
            dynamic_cast<CanvasGroup*>(component) != nullptr, dynamic_cast<Canvas*>(component) != nullptr,
            dynamic_cast<Graphic*>(component) != nullptr, dynamic_cast<Renderer*>(component) != nullptr,
            dynamic_cast<RectMask2D*>(component) != nullptr};
    return found->second;
}

struct Layer {
    int order = 0;
    std::vector<UiDrawList::Item> items;
};

// State inherited from the ancestors. visit() takes it by value, so an object's changes reach its
// descendants but not its siblings.
struct Context {
    QMatrix4x4 world;
    float alpha = 1.0f;
    bool raycastable = true;
    bool clipped = false;
    QRectF clip;
    // An index rather than a pointer, because adding a layer may move the vector's elements.
    std::size_t layer = 0;
    // The parent's RectTransform::rect() (empty under a plain Transform), handed down so that no object
    // asks its whole parent chain.
    QRectF parentRect;
};

class Collector {
public:
    explicit Collector(double screenHeight) : m_screenHeight(screenHeight) {}

    // The walk starts with an identity matrix, so transforms above the root do not enter; only the
    // parent's rectangle is fetched, as the root's own layout needs it.
    void addRoot(GameObject* root, int order) {
        m_layers.push_back({order, {}});
        Context context;
        context.layer = m_layers.size() - 1;
        if (const Transform* up = root->transform()->parent(); up && up->asRect())
            context.parentRect = up->asRect()->rect();
        visit(root, context, true);
    }

    std::vector<UiDrawList::Item> items() {
        // The sort is stable so that layers of equal order stay in the order they were opened:
        // orders 0, 5, 0 come out as first, third, second.
        std::stable_sort(m_layers.begin(), m_layers.end(),
                         [](const Layer& a, const Layer& b) { return a.order < b.order; });
        std::vector<UiDrawList::Item> all;
        for (Layer& layer : m_layers)
            all.insert(all.end(), layer.items.begin(), layer.items.end());
        return all;
    }

private:
    QTransform toScreen(const QMatrix4x4& m) const {
        // Input y is negated and output y is measured from the top. With only a translation of
        // (100, 200) and a height of 1080, the point (10, 20) with y down lands on (110, 900).
        return QTransform(m(0, 0), -m(1, 0), -m(0, 1), m(1, 1), m(0, 3), m_screenHeight - m(1, 3));
    }

    // Works in three steps whose order matters: gather the object's settings, emit its items, then
    // narrow the clip for its children.
    void visit(GameObject* object, Context context, bool isRoot) {
        // Leaving here skips the whole subtree, whatever the state of the children.
        if (!object->activeSelf() || object->destroyPending())
            return;
        const RectTransform* area = object->rectTransform();
        const QRectF rect = area ? area->rectIn(context.parentRect) : QRectF();
        const Transform* transform = object->transform();
        context.world =
            context.world * transform->localMatrixAt(area ? area->localPositionIn(context.parentRect)
                                                          : transform->localPosition());
        context.parentRect = rect;
        const int count = object->componentCount();
        bool maskSeen = false;
        bool masked = false;
        // Settings are gathered before items are emitted, so a CanvasGroup or Canvas affects
        // graphics that come before it in the component list.
        for (int i = 0; i < count; ++i) {
            Component* component = object->componentAt(i);
            const Kinds& kinds = kindsOf(component);
            if (auto* group = kinds.group ? static_cast<CanvasGroup*>(component) : nullptr;
                group && group->enabled()) {
                // Groups multiply: 0.5 under 0.5 gives 0.25, while a group ignoring its parents
                // gives its own 0.5.
                context.alpha = group->ignoreParentGroups() ? group->alpha() : context.alpha * group->alpha();
                context.raycastable = group->ignoreParentGroups()
                                          ? group->blocksRaycasts()
                                          : context.raycastable && group->blocksRaycasts();
            }
            // The root is excluded because addRoot() has already opened its layer.
            if (auto* canvas = kinds.canvas ? static_cast<Canvas*>(component) : nullptr;
                canvas && canvas->enabled() && !isRoot && canvas->overrideSorting()) {
                m_layers.push_back({canvas->sortingOrder(), {}});
                context.layer = m_layers.size() - 1;
                // The new layer escapes the masks above it, but keeps the inherited alpha and hit
                // permission.
                context.clipped = false;
            }
            // The first mask decides, as getComponent would find it.
            if (kinds.mask && !maskSeen) {
                maskSeen = true;
                masked = component->enabled();
            }
        }
        const QTransform mapping = toScreen(context.world);
        for (int i = 0; i < count; ++i) {
            Component* component = object->componentAt(i);
            if (!component->enabled())
                continue;
            const Kinds& kinds = kindsOf(component);
            UiDrawList::Item item;
            item.graphic = kinds.graphic ? static_cast<Graphic*>(component) : nullptr;
            item.renderer = !item.graphic && kinds.renderer ? static_cast<Renderer*>(component) : nullptr;
            if (!item.graphic && !item.renderer)
                continue;
            // A graphic needs a rectangle to draw in; a renderer is kept under a plain Transform
            // too.
            if (item.graphic && !area)
                continue;
            item.toScreen = mapping;
            item.rect = rect;
            item.alpha = context.alpha;
            item.raycastable = context.raycastable;
            item.clipped = context.clipped;
            item.clip = context.clip;
            m_layers[context.layer].items.push_back(item);
        }
        // Done after the items are emitted, so a mask clips its descendants but not graphics on
        // its own object.
        if (area && masked) {
            // mapRect() gives the upright bounding box, so a rotated mask clips to that box and
            // not to its tilted outline.
            const QRectF bounds = mapping.mapRect(Graphic::paintRectOf(rect));
            context.clip = context.clipped ? context.clip.intersected(bounds) : bounds;
            context.clipped = true;
        }
        for (int i = 0; i < object->childCount(); ++i)
            visit(object->child(i), context, false);
    }

    double m_screenHeight;
    std::vector<Layer> m_layers;
};
} // namespace

std::vector<UiDrawList::Item> UiDrawList::collect() {
    Collector collector(Screen::height());
    for (Canvas* canvas : Canvas::rootCanvases())
        collector.addRoot(canvas->gameObject(), canvas->sortingOrder());
    return collector.items();
}

std::vector<Graphic*> UiDrawList::raycast(const QPointF& screenPoint) {
    // The lists use y down: at height 1080, y = 100 from the bottom becomes 980.
    const QPointF point(screenPoint.x(), Screen::height() - screenPoint.y());
    const std::vector<Item> items = collect();
    std::vector<Graphic*> hits;
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!it->graphic || !it->raycastable || !it->graphic->raycastTarget())
            continue;
        if (it->clipped && !it->clip.contains(point))
            continue;
        bool invertible = false;
        // A mapping squashed flat, as by a zero scale, has no inverse and cannot be hit. The y is
        // negated again to give hitTest() local coordinates with y up.
        const QPointF local = it->toScreen.inverted(&invertible).map(point);
        if (invertible && it->graphic->hitTest(QPointF(local.x(), -local.y())))
            hits.push_back(it->graphic);
    }
    return hits;
}

} // namespace engine
