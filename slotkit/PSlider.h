#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Listeners.h"
#include "engine/ui/SliderValue.h"

namespace slotkit {

// Base of the kit's progress sliders: a fill amount from 0 to 1 that tells its listeners when it changes.
class PSlider : public engine::Cloneable<PSlider> {
public:
    engine::Listeners<float> onValueChanged;

    float fillAmount() const { return m_fillAmount.value(); }
    // Clamped to 0..1; the listeners hear the new value when it differs.
    virtual void setFillAmount(float amount);
    void addAmount(float addAmount) { setFillAmount(fillAmount() + addAmount); }
    // Stores the clamped value without telling anyone.
    void setValueWithoutNotify(float amount);

private:
    engine::SliderValue m_fillAmount;
};

} // namespace slotkit
