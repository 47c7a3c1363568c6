/*
 * Hides the label's object whenever this component is enabled; a label that is not set is skipped.
 */
#include "core/PingManager.h"

#include "engine/FieldList.h"
#include "engine/GameObject.h"
#include "engine/Text.h"

void PingManager::onEnable() {
    if (Text* text = pingText.get())
        text->gameObject()->setActive(false);
}

void PingManager::declareFields(FieldList& fields) {
    fields.ref("pingText", pingText);
}
