/*
 * Stores the fill amount and tells listeners the stored value, not the raw argument.
 */
#include "core/PSlider.h"

namespace Torvik {

void PSlider::SetFillAmount(float amount) {
    if (m_fillAmount.set(amount))
        OnValueChanged.invoke(m_fillAmount.value());
}

void PSlider::SetValueWithoutNotify(float amount) {
    m_fillAmount.set(amount);
}

} // namespace Torvik
