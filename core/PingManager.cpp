#include "core/PingManager.h"

#include "engine/GameObject.h"
#include "engine/ObjectMap.h"
#include "engine/Text.h"

void PingManager::onEnable() {
    if (Text* text = pingText.get())
        text->gameObject()->setActive(false);
}

void PingManager::remapReferences(const ObjectMap& copies) {
    copies.remap(pingText);
}
