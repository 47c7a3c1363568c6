#pragma once

#include "engine/scene/Cloneable.h"

#include <QSizeF>

namespace engine {

// Resizes its object's rectangle to what it holds: the preferred size of the layout group on the same
// object, else of the Text on it, and no less than the minimum size. Each axis is left alone or fitted.
class ContentSizeFitter : public Cloneable<ContentSizeFitter> {
public:
    enum class FitMode { Unconstrained, PreferredSize };

    FitMode horizontalFit() const { return m_horizontal; }
    void setHorizontalFit(FitMode mode) { m_horizontal = mode; }
    FitMode verticalFit() const { return m_vertical; }
    void setVerticalFit(FitMode mode) { m_vertical = mode; }
    // A scroll view's content fills its viewport at least, so that its layout can centre a few children.
    QSizeF minimumSize() const { return m_minimumSize; }
    void setMinimumSize(const QSizeF& size) { m_minimumSize = size; }

    // Resizes now (a layout group on the object calls it before placing its children).
    void fit();

protected:
    void lateUpdate() override;

private:
    FitMode m_horizontal = FitMode::Unconstrained;
    FitMode m_vertical = FitMode::Unconstrained;
    QSizeF m_minimumSize;
};

} // namespace engine
