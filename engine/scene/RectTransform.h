#pragma once

#include "engine/scene/Transform.h"

#include <QRectF>
#include <QVector2D>

namespace engine {

// The transform of a user-interface object: a rectangle placed inside the parent's rectangle.
// Coordinates grow rightwards and upwards (the painter flips y for the screen).
//
// Anchors are fractions of the parent rectangle (0,0 its bottom-left, 1,1 its top-right). The object's
// size is the anchors' span of the parent size plus sizeDelta; its pivot (a fraction of its own rectangle)
// sits at anchoredPosition from the anchor reference point, the point between anchorMin and anchorMax
// chosen by the pivot. A RectTransform whose parent has none (a canvas root) sees a zero parent rectangle at
// the origin, so its size is sizeDelta: the canvas builder sets it to the screen size.
class RectTransform : public Transform {
public:
    explicit RectTransform(GameObject* owner) : Transform(owner) {}

    RectTransform* asRect() override { return this; }
    const RectTransform* asRect() const override { return this; }

    QVector2D anchorMin() const { return m_anchorMin; }
    void setAnchorMin(const QVector2D& anchor) { m_anchorMin = anchor; }
    QVector2D anchorMax() const { return m_anchorMax; }
    void setAnchorMax(const QVector2D& anchor) { m_anchorMax = anchor; }
    QVector2D pivot() const { return m_pivot; }
    void setPivot(const QVector2D& pivot) { m_pivot = pivot; }
    QVector2D anchoredPosition() const { return m_anchoredPosition; }
    void setAnchoredPosition(const QVector2D& position) { m_anchoredPosition = position; }
    QVector2D sizeDelta() const { return m_sizeDelta; }
    void setSizeDelta(const QVector2D& size) { m_sizeDelta = size; }

    // The rectangle in this object's local space: x, y are its left and bottom edge, relative to the pivot.
    QRectF rect() const;
    // rect() and localPosition() inside the parent's rectangle, given: a walk down the tree that knows it
    // saves asking the whole parent chain again.
    QRectF rectIn(const QRectF& parentRect) const;
    QVector3D localPositionIn(const QRectF& parentRect) const;

    // x and y follow from the anchored position and the parent rectangle; setting them moves
    // anchoredPosition. z is kept as given.
    QVector3D localPosition() const override;
    void setLocalPosition(const QVector3D& position) override;

protected:
    std::unique_ptr<Transform> cloneFor(GameObject* owner) const override;

private:
    RectTransform(const RectTransform& other, GameObject* owner);
    QRectF parentRect() const;
    QVector2D anchorReference(const QRectF& parentRect) const;

    QVector2D m_anchorMin{0.5f, 0.5f};
    QVector2D m_anchorMax{0.5f, 0.5f};
    QVector2D m_pivot{0.5f, 0.5f};
    QVector2D m_anchoredPosition;
    QVector2D m_sizeDelta{100.0f, 100.0f};
};

} // namespace engine
