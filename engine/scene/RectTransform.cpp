/*
 * Computes a rectangle and position from the anchors, pivot, anchored position and size delta on
 * each call, without caching. rect() and localPosition() ask the parent for its rectangle, which
 * repeats up the chain, and leave the arithmetic to rectIn() and localPositionIn().
 */
#include "engine/scene/RectTransform.h"

namespace engine {

RectTransform::RectTransform(const RectTransform& other, GameObject* owner)
    : Transform(other, owner), m_anchorMin(other.m_anchorMin), m_anchorMax(other.m_anchorMax),
      m_pivot(other.m_pivot), m_anchoredPosition(other.m_anchoredPosition), m_sizeDelta(other.m_sizeDelta) {}

std::unique_ptr<Transform> RectTransform::cloneFor(GameObject* owner) const {
    return std::unique_ptr<Transform>(new RectTransform(*this, owner));
}

QRectF RectTransform::parentRect() const {
    const Transform* parentTransform = parent();
    const RectTransform* up = parentTransform ? parentTransform->asRect() : nullptr;
    return up ? up->rect() : QRectF();
}

QVector2D RectTransform::anchorReference(const QRectF& area) const {
    const QVector2D origin(float(area.x()), float(area.y()));
    const QVector2D size(float(area.width()), float(area.height()));
    // The pivot is applied per axis: anchors 0 and 1 with pivot 0.25 in an area from -100 to 100
    // give -100 + 200 * 0.25 = -50.
    const QVector2D anchor = m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot;
    return origin + size * anchor;
}

QRectF RectTransform::rect() const {
    return rectIn(parentRect());
}

QRectF RectTransform::rectIn(const QRectF& area) const {
    const QVector2D parentSize(float(area.width()), float(area.height()));
    // Anchors 0 and 1 with sizeDelta -20 in a 200 wide parent give 180; equal anchors leave just
    // sizeDelta.
    const QVector2D size = parentSize * (m_anchorMax - m_anchorMin) + m_sizeDelta;
    return QRectF(-m_pivot.x() * size.x(), -m_pivot.y() * size.y(), size.x(), size.y());
}

QVector3D RectTransform::localPosition() const {
    return localPositionIn(parentRect());
}

QVector3D RectTransform::localPositionIn(const QRectF& parentRect) const {
    const QVector2D position = anchorReference(parentRect) + m_anchoredPosition;
    return QVector3D(position.x(), position.y(), Transform::localPosition().z());
}

void RectTransform::setLocalPosition(const QVector3D& position) {
    m_anchoredPosition = position.toVector2D() - anchorReference(parentRect());
    // The base keeps z alone, as localPositionIn() reads nothing else from it.
    Transform::setLocalPosition(QVector3D(0.0f, 0.0f, position.z()));
}

} // namespace engine
