#pragma once

#include "engine/Cloneable.h"
#include "engine/Listeners.h"
#include "engine/SliderValue.h"

namespace Torvik {

// Base of the kit's progress sliders: a fill amount from 0 to 1 that tells its listeners when it changes.
class PSlider : public Cloneable<PSlider> {
public:
    Listeners<float> OnValueChanged;

    float FillAmount() const { return m_fillAmount.value(); }
    // Clamped to 0..1; the listeners hear the new value when it differs.
    virtual void SetFillAmount(float amount);
    void AddAmount(float addAmount) { SetFillAmount(FillAmount() + addAmount); }
    // Stores the clamped value without telling anyone.
    void SetValueWithoutNotify(float amount);

private:
    SliderValue m_fillAmount;
};

} // namespace Torvik
