#include "core/PSlider.h"

#include <algorithm>

namespace Torvik {

void PSlider::SetFillAmount(float amount) {
    const float value = std::clamp(amount, 0.0f, 1.0f);
    if (value == m_fillAmount)
        return;
    m_fillAmount = value;
    OnValueChanged.invoke(value);
}

void PSlider::SetValueWithoutNotify(float amount) {
    m_fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

} // namespace Torvik
