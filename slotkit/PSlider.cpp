/*
 * Both setters store through one SliderValue; listeners get the stored value, not the raw
 * argument.
 */
#include "slotkit/PSlider.h"

namespace slotkit {

void PSlider::setFillAmount(float amount) {
    if (m_fillAmount.set(amount))
        onValueChanged.invoke(m_fillAmount.value());
}

void PSlider::setValueWithoutNotify(float amount) {
    m_fillAmount.set(amount);
}

} // namespace slotkit
