/*
 * Resolves a hit object to its target and reads the target's picture.
 */
#include "slotkit/TouchPadMessageTarget.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace slotkit {

engine::Sprite TouchPadMessageTarget::GetDataIcon() const {
    const auto* image = gameObject()->getComponent<engine::Image>();
    return image ? image->sprite() : engine::Sprite();
}

TouchPadMessageTarget* TouchPadMessageTarget::Of(engine::GameObject* hit) {
    // A disabled target does not end the climb: the search goes on to the parents. A null hit
    // gives null.
    for (engine::GameObject* object = hit; object; object = object->parent())
        if (auto* target = object->getComponent<TouchPadMessageTarget>(); target && target->enabled())
            return target;
    return nullptr;
}

} // namespace slotkit
