#pragma once

#include "engine/scene/Cloneable.h"

namespace engine {

// Resizes its object's rectangle to what it holds: the preferred size of the layout group on the same
// object, else of the Text on it. Each axis is left alone or fitted.
class ContentSizeFitter : public Cloneable<ContentSizeFitter> {
public:
    enum class FitMode { Unconstrained, PreferredSize };

    FitMode horizontalFit() const { return m_horizontal; }
    void setHorizontalFit(FitMode mode) { m_horizontal = mode; }
    FitMode verticalFit() const { return m_vertical; }
    void setVerticalFit(FitMode mode) { m_vertical = mode; }

    // Resizes now (a layout group on the object calls it before placing its children).
    void fit();

protected:
    void lateUpdate() override;

private:
    FitMode m_horizontal = FitMode::Unconstrained;
    FitMode m_vertical = FitMode::Unconstrained;
};

} // namespace engine
