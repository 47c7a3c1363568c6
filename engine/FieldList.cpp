/*
 * Describes a reference by the path of the game object it is or belongs to; a null target or one
 * of another kind gives JSON null.
 */
#include "engine/FieldList.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

QJsonValue FieldList::targetPath(const Object* target) {
    const GameObject* object = dynamic_cast<const GameObject*>(target);
    if (const auto* component = dynamic_cast<const Component*>(target))
        object = component->gameObject();
    else if (const auto* transform = dynamic_cast<const Transform*>(target))
        object = transform->gameObject();
    return object ? QJsonValue(object->path()) : QJsonValue(QJsonValue::Null);
}
