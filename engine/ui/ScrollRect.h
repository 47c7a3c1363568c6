#pragma once

#include "engine/input/EventHandlers.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"

#include <QRectF>
#include <QVector2D>

namespace engine {

// A view onto content larger than its viewport, scrolled by dragging and by the mouse wheel (40 viewport
// units a notch). On each axis it scrolls, the content stays within the viewport's edges where it is the
// larger one, and where it is the smaller one keeps to its pivot's side (a column hung from the top stays at
// the top). Normalised positions run from 0 (left, bottom) to 1 (right, top). Put a RectMask2D on the
// viewport to clip the content to it.
class ScrollRect : public Cloneable<ScrollRect>,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    RectTransform* content() const { return m_content.get(); }
    void setContent(RectTransform* content) { m_content = content; }
    // The visible area; when unset, the scroll view's own rectangle.
    RectTransform* viewport() const;
    void setViewport(RectTransform* viewport) { m_viewport = viewport; }
    bool horizontal() const { return m_horizontal; }
    void setHorizontal(bool scrolls) { m_horizontal = scrolls; }
    bool vertical() const { return m_vertical; }
    void setVertical(bool scrolls) { m_vertical = scrolls; }

    QVector2D normalizedPosition() const;
    void setNormalizedPosition(const QVector2D& position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x(); }
    void setHorizontalNormalizedPosition(float position);
    float verticalNormalizedPosition() const { return normalizedPosition().y(); }
    void setVerticalNormalizedPosition(float position);

protected:
    void declareFields(FieldList& fields) override;
    void lateUpdate() override;
    void onBeginDrag(PointerEventData& event) override;
    void onDrag(PointerEventData& event) override;
    void onEndDrag(PointerEventData& event) override;
    void onScroll(PointerEventData& event) override;

private:
    // The content's bounds in the viewport's local space, widened about the content's pivot to the
    // viewport's size on an axis where they are smaller.
    QRectF contentBounds() const;
    float normalized(int axis) const;
    void setNormalized(int axis, float position);
    // Moves the content by travel (viewport units) on each axis it scrolls and is the larger on.
    void move(const QPointF& travel);
    // Keeps the content within the viewport's edges on the axes it scrolls.
    void clamp();

    Ref<RectTransform> m_content;
    Ref<RectTransform> m_viewport;
    bool m_horizontal = true;
    bool m_vertical = true;
    bool m_dragging = false;
};

} // namespace engine
