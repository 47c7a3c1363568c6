#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Listeners.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SliderValue.h"

namespace engine {

// A value between minValue and maxValue that a player sets by pressing or dragging along the slider's
// rectangle. The fill rectangle stretches from the start edge to the value, the handle sits at the value
// (both through their anchors, inside their parents).
class Slider : public Cloneable<Slider, Selectable>, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue() const { return m_value.minValue(); }
    void setMinValue(float value);
    float maxValue() const { return m_value.maxValue(); }
    void setMaxValue(float value);
    // Clamped to the range (and rounded with wholeNumbers); calls onValueChanged when it changes.
    float value() const { return m_value.value(); }
    void setValue(float value);
    void setValueWithoutNotify(float value);
    // The value as a fraction of the range, 0 to 1.
    float normalizedValue() const { return m_value.normalized(); }
    void setNormalizedValue(float fraction);
    bool wholeNumbers() const { return m_value.wholeNumbers(); }
    void setWholeNumbers(bool whole);
    Direction direction() const { return m_direction; }
    void setDirection(Direction direction);
    RectTransform* fillRect() const { return m_fillRect.get(); }
    void setFillRect(RectTransform* rect);
    RectTransform* handleRect() const { return m_handleRect.get(); }
    void setHandleRect(RectTransform* rect);

    Listeners<float> onValueChanged;

protected:
    void declareFields(FieldList& fields) override;
    void onEnable() override;
    void onPointerDown(PointerEventData& event) override;
    void onDrag(PointerEventData& event) override;

private:
    void set(float value, bool notify);
    void updateVisuals();
    void follow(const PointerEventData& event);
    bool horizontal() const {
        return m_direction == Direction::LeftToRight || m_direction == Direction::RightToLeft;
    }
    bool reversed() const {
        return m_direction == Direction::RightToLeft || m_direction == Direction::TopToBottom;
    }

    SliderValue m_value;
    Direction m_direction = Direction::LeftToRight;
    Ref<RectTransform> m_fillRect;
    Ref<RectTransform> m_handleRect;
};

} // namespace engine
