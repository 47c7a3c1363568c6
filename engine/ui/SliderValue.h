#pragma once

namespace engine {

// A slider's value kept inside its range and, with whole numbers, rounded: the one clamping and
// normalising behind the engine's Slider and the kit's progress sliders.
class SliderValue {
public:
    float value() const { return m_value; }
    float minValue() const { return m_min; }
    float maxValue() const { return m_max; }
    // The ends may come in either order; the current value is not clamped until the next set.
    void setRange(float minValue, float maxValue);
    bool wholeNumbers() const { return m_wholeNumbers; }
    void setWholeNumbers(bool whole) { m_wholeNumbers = whole; }

    // Stores value clamped to the range (and rounded); true when that changed the stored value.
    bool set(float value);
    // The value as a fraction of the range, 0 to 1; 0 for an empty range.
    float normalized() const;
    // The value at fraction of the way from minValue to maxValue.
    float atFraction(float fraction) const { return m_min + (m_max - m_min) * fraction; }

private:
    float m_min = 0.0f;
    float m_max = 1.0f;
    float m_value = 0.0f;
    bool m_wholeNumbers = false;
};

} // namespace engine
