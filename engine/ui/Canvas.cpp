/*
 * Works out how many screen pixels one canvas unit takes and sizes a root canvas's rectangle from
 * that. Both setters end in fitToScreen(), as do awake() and onEnable(), so the rectangle follows
 * the settings. The static lookups find the canvas for an object or list the roots to draw, and
 * both pass over disabled canvases.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Canvas::setReferenceResolution(const QSizeF& size) {
    // Both sides become divisors in scaleFactor(), so a size with a zero or negative side is
    // ignored.
    if (size.isEmpty())
        return;
    m_referenceResolution = size;
    fitToScreen();
}

void Canvas::setMatchWidthOrHeight(float match) {
    m_match = std::clamp(match, 0.0f, 1.0f);
    fitToScreen();
}

bool Canvas::isRootCanvas() const {
    return gameObject() && !gameObject()->parent();
}

float Canvas::scaleFactor() const {
    if (!isRootCanvas())
        if (Canvas* root = of(gameObject()->parent()))
            return root->scaleFactor();
    // Blending logarithms gives a weighted geometric mean: with a 1280x720 reference, a 2560x720
    // screen and match 0.5, the logs are 1 and 0, so the scale is 2^0.5, about 1.41.
    const double byWidth = std::log2(Screen::width() / m_referenceResolution.width());
    const double byHeight = std::log2(Screen::height() / m_referenceResolution.height());
    return float(std::exp2(byWidth + (byHeight - byWidth) * m_match));
}

void Canvas::fitToScreen() {
    RectTransform* area = rectTransform();
    if (!area || !isRootCanvas())
        return;
    const float scale = scaleFactor();
    const QVector2D screen{float(Screen::width()), float(Screen::height())};
    area->setPivot(QVector2D(0.5f, 0.5f));
    area->setSizeDelta(screen / scale);
    // Size times scale is the screen size again, so centring the rectangle here puts its lower
    // left corner at the origin.
    area->setAnchoredPosition(screen / 2.0f);
    area->setLocalRotation(QQuaternion());
    area->setLocalScale(QVector3D(scale, scale, 1.0f));
}

Canvas* Canvas::of(const GameObject* object) {
    for (const GameObject* at = object; at; at = at->parent())
        if (auto* canvas = at->getComponent<Canvas>(); canvas && canvas->enabled())
            return canvas;
    return nullptr;
}

std::vector<Canvas*> Canvas::rootCanvases() {
    std::vector<Canvas*> canvases;
    for (GameObject* root : Engine::instance().roots())
        if (root->activeSelf() && !root->destroyPending())
            if (auto* canvas = root->getComponent<Canvas>(); canvas && canvas->enabled())
                canvases.push_back(canvas);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    return canvases;
}

void Canvas::awake() {
    fitToScreen();
}

void Canvas::onEnable() {
    fitToScreen();
}

} // namespace engine
