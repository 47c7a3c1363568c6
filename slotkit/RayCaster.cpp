/*
 * Finds the tile under a marker by asking its reel for the symbol at the marker's anchored height.
 */
#include "slotkit/RayCaster.h"

#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "slotkit/SlotGroupBehavior.h"

namespace slotkit {

void RayCaster::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.value("ID", ID);
}

SlotSymbol* RayCaster::GetSymbol() const {
    // Just the direct parent is asked, so the marker must sit right below the object that carries
    // the SlotGroupBehavior.
    engine::GameObject* reel = gameObject()->parent();
    auto* group = reel ? reel->getComponent<SlotGroupBehavior>() : nullptr;
    if (!group || !rectTransform())
        return nullptr;
    return group->symbolAt(rectTransform()->anchoredPosition().y());
}

} // namespace slotkit
