#pragma once

#include "engine/Forward.h"

#include <QPointF>
#include <QRectF>
#include <QTransform>

#include <vector>

namespace engine {

class Graphic;
class Renderer;

// What the canvases draw, bottom to top, with what the painter and the pointer hit test need. Built from
// the tree on each use: the enabled graphics and renderers of active objects under the root canvases, in
// canvas order, hierarchy order within a canvas, and override-sorting canvases as layers of their own.
class UiDrawList {
public:
    struct Item {
        Graphic* graphic = nullptr; // one of graphic and renderer is set
        Renderer* renderer = nullptr;
        // From the object's local space with y down (Graphic::paint's coordinates) to screen pixels (Qt, y
        // down).
        QTransform toScreen;
        // The graphic's RectTransform::rect().
        QRectF rect;
        // Product of the CanvasGroup alphas above it.
        float alpha = 1.0f;
        // The CanvasGroups above it let it be hit.
        bool raycastable = true;
        // Clip in screen pixels (Qt, y down) from the RectMask2Ds above it, when clipped.
        bool clipped = false;
        QRectF clip;
    };

    static std::vector<Item> collect();
    // The hit-target graphics under a screen point (pixels from the bottom-left, y up), topmost first.
    static std::vector<Graphic*> raycast(const QPointF& screenPoint);
};

} // namespace engine
