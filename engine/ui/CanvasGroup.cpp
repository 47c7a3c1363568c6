/*
 * Decides whether an object may be interacted with or hit by walking from it up through its
 * ancestors and asking the enabled groups on the way. The two queries differ only in the flag they
 * test; one refusal settles the answer, and with no group at all it is yes.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/FieldList.h"

#include <algorithm>

namespace engine {

void CanvasGroup::setAlpha(float alpha) {
    m_alpha = std::clamp(alpha, 0.0f, 1.0f);
}

namespace {
template <class Check> bool allGroupsAllow(const GameObject* object, Check check) {
    for (const GameObject* at = object; at; at = at->parent()) {
        for (Component* component : at->components()) {
            auto* group = dynamic_cast<CanvasGroup*>(component);
            if (!group || !group->enabled())
                continue;
            if (!check(*group))
                return false;
            // Tested after check, so a group that ignores its parents still has its own say.
            if (group->ignoreParentGroups())
                return true;
        }
    }
    return true;
}
} // namespace

bool CanvasGroup::allowsInteraction(const GameObject* object) {
    return allGroupsAllow(object, [](const CanvasGroup& group) { return group.interactable(); });
}

bool CanvasGroup::allowsRaycasts(const GameObject* object) {
    return allGroupsAllow(object, [](const CanvasGroup& group) { return group.blocksRaycasts(); });
}

void CanvasGroup::declareFields(FieldList& fields) {
    fields.value("alpha", m_alpha);
    fields.value("interactable", m_interactable);
    fields.value("blocksRaycasts", m_blocksRaycasts);
}

} // namespace engine
