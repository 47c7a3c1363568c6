/*
 * Clamps, rounds and normalises a single number; set() reports whether it changed, which lets
 * callers skip needless work.
 */
#include "engine/ui/SliderValue.h"

#include <algorithm>
#include <cmath>

namespace engine {

void SliderValue::setRange(float minValue, float maxValue) {
    m_min = minValue;
    m_max = maxValue;
}

bool SliderValue::set(float value) {
    // std::clamp needs the lower bound first, and the range may be given in reverse.
    value = std::clamp(value, std::min(m_min, m_max), std::max(m_min, m_max));
    if (m_wholeNumbers)
        value = std::round(value);
    if (value == m_value)
        return false;
    m_value = value;
    return true;
}

float SliderValue::normalized() const {
    if (m_max == m_min)
        return 0.0f;
    return std::clamp((m_value - m_min) / (m_max - m_min), 0.0f, 1.0f);
}

} // namespace engine
