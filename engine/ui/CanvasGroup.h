#pragma once

#include "engine/scene/Cloneable.h"

namespace engine {

// Settings for a whole subtree of a canvas: its alpha multiplies into everything drawn below it, and it can
// make the selectables below it not interactable or let pointer events pass through them. Groups nest:
// alphas multiply, and interactable / blocksRaycasts must hold in every group up to the first one that
// ignores its parents.
class CanvasGroup : public Cloneable<CanvasGroup> {
public:
    // 0 to 1; values outside are clamped.
    float alpha() const { return m_alpha; }
    void setAlpha(float alpha);
    bool interactable() const { return m_interactable; }
    void setInteractable(bool interactable) { m_interactable = interactable; }
    // Off: the graphics below are no hit targets, so pointer events reach what lies under them.
    bool blocksRaycasts() const { return m_blocksRaycasts; }
    void setBlocksRaycasts(bool blocks) { m_blocksRaycasts = blocks; }
    // On: the groups above this one have no effect on its subtree.
    bool ignoreParentGroups() const { return m_ignoreParentGroups; }
    void setIgnoreParentGroups(bool ignore) { m_ignoreParentGroups = ignore; }

    // Whether the groups on object and above it (enabled ones on active objects) allow interaction.
    static bool allowsInteraction(const GameObject* object);
    // Whether they let object's graphics be hit.
    static bool allowsRaycasts(const GameObject* object);

protected:
    void declareFields(FieldList& fields) override;

private:
    float m_alpha = 1.0f;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
    bool m_ignoreParentGroups = false;
};

} // namespace engine
