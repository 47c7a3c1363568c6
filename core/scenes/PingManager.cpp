/*
 * Hides the object holding the ping text whenever this component is enabled; without a text it
 * does nothing.
 */
#include "core/scenes/PingManager.h"

#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace core {

void PingManager::onEnable() {
    if (engine::Text* text = pingText.get())
        text->gameObject()->setActive(false);
}

void PingManager::declareFields(engine::FieldList& fields) {
    fields.ref("pingText", pingText);
}

} // namespace core
