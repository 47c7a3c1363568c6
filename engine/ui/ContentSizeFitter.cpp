#include "engine/ui/ContentSizeFitter.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace engine {

void ContentSizeFitter::fit() {
    RectTransform* area = rectTransform();
    if (!area || (m_horizontal == FitMode::Unconstrained && m_vertical == FitMode::Unconstrained))
        return;
    QSizeF preferred;
    if (auto* group = getComponent<LayoutGroup>(); group && group->enabled())
        preferred = group->preferredSize();
    else if (auto* text = getComponent<Text>())
        preferred =
            text->preferredSize(m_horizontal == FitMode::PreferredSize ? 0.0f : float(area->rect().width()));
    else
        return;
    preferred = preferred.expandedTo(m_minimumSize);
    // The rectangle's size is the anchors' span of the parent plus sizeDelta.
    const QSizeF current = area->rect().size();
    QVector2D delta = area->sizeDelta();
    if (m_horizontal == FitMode::PreferredSize)
        delta.setX(delta.x() + float(preferred.width() - current.width()));
    if (m_vertical == FitMode::PreferredSize)
        delta.setY(delta.y() + float(preferred.height() - current.height()));
    area->setSizeDelta(delta);
}

void ContentSizeFitter::lateUpdate() {
    // With a layout group on the object, the group fits before it lays out.
    if (auto* group = getComponent<LayoutGroup>(); group && group->enabled())
        return;
    fit();
}

} // namespace engine
