#pragma once

#include "engine/scene/Cloneable.h"

#include <QSizeF>
#include <QTransform>

namespace engine {

// The root of a piece of user interface drawn over the screen. On a scene root with a RectTransform it
// fits that rectangle to the screen: the rectangle measures the screen in canvas units, scaled so that the
// reference resolution fills it (between matching width and height by matchWidthOrHeight, 0 = width,
// 1 = height), and world coordinates below it are screen pixels (y up). Canvases draw over the cameras'
// world, in ascending sortingOrder, then in root order.
//
// On an object inside a canvas it only matters with overrideSorting: its subtree is then drawn (and hit)
// as its own layer, ordered by sortingOrder among the layers of its root canvas, without the masks above it.
class Canvas : public Cloneable<Canvas> {
public:
    QSizeF referenceResolution() const { return m_referenceResolution; }
    void setReferenceResolution(const QSizeF& size);
    float matchWidthOrHeight() const { return m_match; }
    void setMatchWidthOrHeight(float match);
    int sortingOrder() const { return m_sortingOrder; }
    void setSortingOrder(int order) { m_sortingOrder = order; }
    bool overrideSorting() const { return m_overrideSorting; }
    void setOverrideSorting(bool override) { m_overrideSorting = override; }

    bool isRootCanvas() const;
    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // Fits the root rectangle to the current Screen size (done on awake and on every Screen change).
    void fitToScreen();

    // The canvas that draws object: the nearest enabled Canvas on it or above it, or null.
    static Canvas* of(const GameObject* object);
    // Enabled root canvases on active objects, in drawing order.
    static std::vector<Canvas*> rootCanvases();

protected:
    void awake() override;
    void onEnable() override;

private:
    QSizeF m_referenceResolution{1280.0, 720.0};
    float m_match = 0.5f;
    int m_sortingOrder = 0;
    bool m_overrideSorting = false;
};

} // namespace engine
