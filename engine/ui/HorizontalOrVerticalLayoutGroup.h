#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in a row or a column, in child order, spacing apart, each at its own size along the line.
// Across the line each child keeps its size, or with stretchChildren takes the whole inner width (column)
// or height (row).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return m_spacing; }
    void setSpacing(float spacing);
    bool stretchChildren() const { return m_stretchChildren; }
    void setStretchChildren(bool stretch);

    QSizeF preferredSize() const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : m_vertical(vertical) {}
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;

    void arrange(const std::vector<RectTransform*>& children) override;

private:
    bool m_vertical;
    float m_spacing = 0.0f;
    bool m_stretchChildren = false;
};

} // namespace engine
