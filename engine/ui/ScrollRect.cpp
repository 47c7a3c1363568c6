#include "engine/ui/ScrollRect.h"

#include "engine/scene/FieldList.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>

namespace engine {

namespace {
double low(const QRectF& rect, int axis) {
    return axis == 0 ? rect.left() : rect.top();
}
double extent(const QRectF& rect, int axis) {
    return axis == 0 ? rect.width() : rect.height();
}
} // namespace

RectTransform* ScrollRect::viewport() const {
    return m_viewport ? m_viewport.get() : rectTransform();
}

void ScrollRect::declareFields(FieldList& fields) {
    fields.ref("content", m_content);
    fields.ref("viewport", m_viewport);
    fields.value("normalizedPosition", [this] { return normalizedPosition(); });
}

QRectF ScrollRect::contentBounds() const {
    const RectTransform* content = m_content.get();
    const RectTransform* view = viewport();
    if (!content || !view)
        return {};
    const QRectF rect = content->rect();
    const QMatrix4x4 toView = view->worldMatrix().inverted() * content->worldMatrix();
    double left = 0, right = 0, bottom = 0, top = 0;
    bool first = true;
    for (const QPointF corner : {rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight()}) {
        const QVector3D point = toView.map(QVector3D(float(corner.x()), float(corner.y()), 0.0f));
        left = first ? point.x() : std::min(left, double(point.x()));
        right = first ? point.x() : std::max(right, double(point.x()));
        bottom = first ? point.y() : std::min(bottom, double(point.y()));
        top = first ? point.y() : std::max(top, double(point.y()));
        first = false;
    }
    return QRectF(left, bottom, right - left, top - bottom);
}

float ScrollRect::normalized(int axis) const {
    const RectTransform* view = viewport();
    if (!m_content || !view)
        return 0.0f;
    const QRectF viewRect = view->rect();
    const QRectF bounds = contentBounds();
    const double room = extent(bounds, axis) - extent(viewRect, axis);
    if (room <= 0.0)
        return low(viewRect, axis) > low(bounds, axis) ? 1.0f : 0.0f;
    return float((low(viewRect, axis) - low(bounds, axis)) / room);
}

QVector2D ScrollRect::normalizedPosition() const {
    return QVector2D(normalized(0), normalized(1));
}

void ScrollRect::setNormalized(int axis, float position) {
    RectTransform* content = m_content.get();
    const RectTransform* view = viewport();
    if (!content || !view)
        return;
    const QRectF viewRect = view->rect();
    const QRectF bounds = contentBounds();
    const double room = extent(bounds, axis) - extent(viewRect, axis);
    if (room <= 0.0)
        return;
    const double wanted = low(viewRect, axis) - double(std::clamp(position, 0.0f, 1.0f)) * room;
    QVector2D anchored = content->anchoredPosition();
    anchored[axis] += float(wanted - low(bounds, axis));
    content->setAnchoredPosition(anchored);
}

void ScrollRect::setNormalizedPosition(const QVector2D& position) {
    setNormalized(0, position.x());
    setNormalized(1, position.y());
}

void ScrollRect::setHorizontalNormalizedPosition(float position) {
    setNormalized(0, position);
}

void ScrollRect::setVerticalNormalizedPosition(float position) {
    setNormalized(1, position);
}

void ScrollRect::clamp() {
    for (int axis = 0; axis < 2; ++axis) {
        const float position = normalized(axis);
        if (position < 0.0f || position > 1.0f)
            setNormalized(axis, position);
    }
}

void ScrollRect::lateUpdate() {
    if (!m_dragging)
        clamp();
}

void ScrollRect::onBeginDrag(PointerEventData&) {
    m_dragging = true;
}

void ScrollRect::onDrag(PointerEventData& event) {
    RectTransform* content = m_content.get();
    const RectTransform* view = viewport();
    if (!content || !view)
        return;
    QPointF from;
    QPointF to;
    if (!RectTransformUtility::screenPointToLocalPointInRectangle(view, event.position - event.delta, nullptr,
                                                                  from) ||
        !RectTransformUtility::screenPointToLocalPointInRectangle(view, event.position, nullptr, to))
        return;
    const QPointF travel = to - from;
    const QRectF viewRect = view->rect();
    const QRectF bounds = contentBounds();
    QVector2D anchored = content->anchoredPosition();
    if (m_horizontal && bounds.width() > viewRect.width())
        anchored.setX(anchored.x() + float(travel.x()));
    if (m_vertical && bounds.height() > viewRect.height())
        anchored.setY(anchored.y() + float(travel.y()));
    content->setAnchoredPosition(anchored);
    clamp();
}

void ScrollRect::onEndDrag(PointerEventData&) {
    m_dragging = false;
}

} // namespace engine
