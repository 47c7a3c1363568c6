/*
 * Scrolls a content rectangle behind a viewport by changing the content's anchored position. Drags
 * and wheel turns become a travel in viewport units for move(), which shifts the content and then
 * calls clamp(); lateUpdate() clamps again on frames without a drag. The normalised positions are
 * read and written through the same measure, contentBounds(), which is worked out afresh from the
 * world matrices on each call, so no cached geometry can go stale.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/scene/FieldList.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Viewport units the content travels for one notch of the wheel.
constexpr double WheelNotch = 40.0;

// The edge with the smaller coordinate. Local space has y up, so QRectF's top(), its smallest y,
// is the bottom edge here.
double low(const QRectF& rect, int axis) {
    return axis == 0 ? rect.left() : rect.top();
}
double extent(const QRectF& rect, int axis) {
    return axis == 0 ? rect.width() : rect.height();
}
bool scrolls(const ScrollRect& scroll, int axis) {
    return axis == 0 ? scroll.horizontal() : scroll.vertical();
}
} // namespace

// The fallback lets a scroll view without a separate viewport clip and measure against its own
// rectangle.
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
    // From the content's local space to the world, then into the viewport's local space, where all
    // scrolling is measured.
    const QMatrix4x4 toView = view->worldMatrix().inverted() * content->worldMatrix();
    double left = 0, right = 0, bottom = 0, top = 0;
    bool first = true;
    // All four corners are mapped, since a rotated or mirrored content can have any of them
    // outermost.
    for (const QPointF corner : {rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight()}) {
        const QVector3D point = toView.map(QVector3D(float(corner.x()), float(corner.y()), 0.0f));
        left = first ? point.x() : std::min(left, double(point.x()));
        right = first ? point.x() : std::max(right, double(point.x()));
        bottom = first ? point.y() : std::min(bottom, double(point.y()));
        top = first ? point.y() : std::max(top, double(point.y()));
        first = false;
    }
    // Content smaller than the viewport counts as the viewport's size, grown away from its pivot: clamped,
    // its pivot's side then meets the viewport's.
    const QRectF viewRect = view->rect();
    const QVector2D pivot = content->pivot();
    // The excess is shared out by the pivot. A content from 0 to 40 in a viewport 100 wide has an
    // excess of 60: with pivot 1 the bounds become -60 to 40 and the right edge stays, with pivot
    // 0 they become 0 to 100 and the left edge stays.
    if (const double excess = viewRect.width() - (right - left); excess > 0.0) {
        left -= excess * double(pivot.x());
        right = left + viewRect.width();
    }
    if (const double excess = viewRect.height() - (top - bottom); excess > 0.0) {
        bottom -= excess * double(pivot.y());
        top = bottom + viewRect.height();
    }
    return QRectF(left, bottom, right - left, top - bottom);
}

// How far the viewport's low edge has gone through the part of the content that does not fit. For
// a viewport from -50 to 50 and bounds from -250 to 50 the room is 200, and (-50 + 250) / 200
// gives 1, the top or right end.
float ScrollRect::normalized(int axis) const {
    const RectTransform* view = viewport();
    if (!m_content || !view)
        return 0.0f;
    const QRectF viewRect = view->rect();
    const QRectF bounds = contentBounds();
    const double room = extent(bounds, axis) - extent(viewRect, axis);
    // Nothing to scroll, and no division by zero: the answer is one of the two ends, by the side
    // on which the bounds stick out.
    if (room <= 0.0)
        return low(viewRect, axis) > low(bounds, axis) ? 1.0f : 0.0f;
    return float((low(viewRect, axis) - low(bounds, axis)) / room);
}

QVector2D ScrollRect::normalizedPosition() const {
    return QVector2D(normalized(0), normalized(1));
}

// The inverse of normalized(): finds where the low edge of the bounds has to be and shifts the
// content by the difference. With the viewport from -50 to 50 and a room of 200, position 1 wants
// that edge at -250. Positions outside 0 to 1 are clamped, and content that fits is left alone.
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

// The axes go one after the other; the second call reads the anchored position again and so keeps
// what the first one changed.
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
    RectTransform* content = m_content.get();
    const RectTransform* view = viewport();
    if (!content || !view)
        return;
    const QRectF viewRect = view->rect();
    const QRectF bounds = contentBounds();
    QVector2D anchored = content->anchoredPosition();
    bool moved = false;
    for (int axis = 0; axis < 2; ++axis) {
        // An axis that does not scroll keeps whatever position it was given, even outside the
        // viewport.
        if (!scrolls(*this, axis))
            continue;
        // The bounds are at least the viewport's size, so at most one of their edges lies inside it.
        const double start = low(viewRect, axis) - low(bounds, axis);
        // start is negative when the content leaves a gap at the low edge, end is positive when it
        // leaves one at the high edge. In a viewport from 0 to 100, bounds of 30 to 230 give start
        // -30 and move down by 30; bounds of -250 to 50 give end 50 and move up by 50; bounds of
        // -100 to 200 cover it and give 0.
        const double end = start + extent(viewRect, axis) - extent(bounds, axis);
        const double offset = start < 0.0 ? start : std::max(end, 0.0);
        // Rounding residue is ignored, so content at rest is not written again each frame.
        if (std::abs(offset) > 1e-4) {
            anchored[axis] += float(offset);
            moved = true;
        }
    }
    if (moved)
        content->setAnchoredPosition(anchored);
}

void ScrollRect::move(const QPointF& travel) {
    RectTransform* content = m_content.get();
    const RectTransform* view = viewport();
    if (!content || !view)
        return;
    const QRectF viewRect = view->rect();
    const QRectF bounds = contentBounds();
    QVector2D anchored = content->anchoredPosition();
    // Content that fits takes no travel; clamp() alone decides its place.
    if (m_horizontal && bounds.width() > viewRect.width())
        anchored.setX(anchored.x() + float(travel.x()));
    if (m_vertical && bounds.height() > viewRect.height())
        anchored.setY(anchored.y() + float(travel.y()));
    content->setAnchoredPosition(anchored);
    clamp();
}

// Catches changes made outside move(), such as a content that was resized or repositioned. During
// a drag, clamping is left to move().
void ScrollRect::lateUpdate() {
    if (!m_dragging)
        clamp();
}

void ScrollRect::onBeginDrag(PointerEventData&) {
    m_dragging = true;
}

void ScrollRect::onDrag(PointerEventData& event) {
    const RectTransform* view = viewport();
    if (!m_content || !view)
        return;
    // Both ends of the pointer's step are converted, so their difference is in viewport units
    // whatever the scale of the canvas. If either conversion fails, the step is dropped.
    QPointF from;
    QPointF to;
    if (!RectTransformUtility::screenPointToLocalPointInRectangle(view, event.position - event.delta, nullptr,
                                                                  from) ||
        !RectTransformUtility::screenPointToLocalPointInRectangle(view, event.position, nullptr, to))
        return;
    move(to - from);
}

void ScrollRect::onEndDrag(PointerEventData&) {
    m_dragging = false;
}

void ScrollRect::onScroll(PointerEventData& event) {
    QPointF wheel = event.scrollDelta;
    // A view that scrolls one way takes whichever wheel turned more, so a mouse with one wheel moves a row.
    const double larger = std::abs(wheel.x()) > std::abs(wheel.y()) ? wheel.x() : wheel.y();
    if (m_vertical && !m_horizontal)
        wheel = QPointF(0.0, larger);
    else if (m_horizontal && !m_vertical)
        wheel = QPointF(larger, 0.0);
    // Towards the start: a column's content moves down, a row's to the right.
    move(QPointF(wheel.x() * WheelNotch, -wheel.y() * WheelNotch));
}

} // namespace engine
