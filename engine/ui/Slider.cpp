/*
 * Ties a SliderValue to the pointer and to two rectangles. A press or drag goes through follow(),
 * which turns the screen point into a fraction, and on through setNormalizedValue() and setValue()
 * to set(). That method is where the stored value changes, the visuals follow and listeners are
 * told. Changes that can move the picture without changing the value call updateVisuals()
 * themselves.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/FieldList.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Slider::setMinValue(float value) {
    m_value.setRange(value, m_value.maxValue());
    set(m_value.value(), true);
    // Needed even when set() changed nothing: with value 5 in 0 to 10, raising the minimum to 5
    // keeps the value but takes its fraction from 0.5 to 0.
    updateVisuals();
}

void Slider::setMaxValue(float value) {
    m_value.setRange(m_value.minValue(), value);
    set(m_value.value(), true);
    updateVisuals();
}

void Slider::setValue(float value) {
    set(value, true);
}

void Slider::setValueWithoutNotify(float value) {
    set(value, false);
}

void Slider::setNormalizedValue(float fraction) {
    setValue(m_value.atFraction(fraction));
}

// Switching it on rounds the current value at once, and listeners hear of it if that changed the
// value. Switching it off does not bring the fraction back.
void Slider::setWholeNumbers(bool whole) {
    m_value.setWholeNumbers(whole);
    set(m_value.value(), true);
}

void Slider::setDirection(Direction direction) {
    m_direction = direction;
    updateVisuals();
}

void Slider::setFillRect(RectTransform* rect) {
    m_fillRect = rect;
    updateVisuals();
}

void Slider::setHandleRect(RectTransform* rect) {
    m_handleRect = rect;
    updateVisuals();
}

void Slider::declareFields(FieldList& fields) {
    Selectable::declareFields(fields);
    fields.ref("fillRect", m_fillRect);
    fields.ref("handleRect", m_handleRect);
    fields.value("value", [this] { return double(m_value.value()); });
}

void Slider::onEnable() {
    Selectable::onEnable();
    updateVisuals();
}

// The base class goes first, so the widget is pressed and selected before the value jumps to the
// pointer and listeners run.
void Slider::onPointerDown(PointerEventData& event) {
    Selectable::onPointerDown(event);
    if (isInteractable())
        follow(event);
}

void Slider::onDrag(PointerEventData& event) {
    if (isInteractable())
        follow(event);
}

void Slider::set(float value, bool notify) {
    if (!m_value.set(value))
        return;
    // The visuals are updated before the listeners run, so a listener finds fill and handle
    // already at the new value.
    updateVisuals();
    if (notify)
        onValueChanged.invoke(m_value.value());
}

void Slider::follow(const PointerEventData& event) {
    const RectTransform* area = rectTransform();
    QPointF local;
    if (!area ||
        !RectTransformUtility::screenPointToLocalPointInRectangle(area, event.position, nullptr, local))
        return;
    const QRectF rect = area->rect();
    // Measured from the left or bottom edge, top() being the smallest y. In a rectangle from -100
    // to 100, x = 50 gives 150 / 200 = 0.75, or 0.25 when reversed.
    float fraction = horizontal() ? float((local.x() - rect.left()) / rect.width())
                                  : float((local.y() - rect.top()) / rect.height());
    // A rectangle without width or height divides by zero; the value then stays as it is.
    if (!std::isfinite(fraction))
        return;
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    setNormalizedValue(reversed() ? 1.0f - fraction : fraction);
}

void Slider::updateVisuals() {
    const float fraction = normalizedValue();
    const int axis = horizontal() ? 0 : 1;
    // The fill spans its parent fully across the axis. At 0.25 its anchors along the axis are 0
    // and 0.25, or 0.75 and 1 when reversed.
    if (RectTransform* fill = m_fillRect.get()) {
        QVector2D low(0.0f, 0.0f);
        QVector2D high(1.0f, 1.0f);
        if (reversed())
            low[axis] = 1.0f - fraction;
        else
            high[axis] = fraction;
        fill->setAnchorMin(low);
        fill->setAnchorMax(high);
    }
    if (RectTransform* handle = m_handleRect.get()) {
        // The handle keeps its own anchors across the axis; along it both meet at the value.
        QVector2D low = handle->anchorMin();
        QVector2D high = handle->anchorMax();
        low[axis] = high[axis] = reversed() ? 1.0f - fraction : fraction;
        handle->setAnchorMin(low);
        handle->setAnchorMax(high);
    }
}

} // namespace engine
