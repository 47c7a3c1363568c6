/*
 * Names a reference's target for the dump by the path of its game object, so references to two
 * components of one object read the same; a null target gives JSON null.
 */
#include "engine/scene/FieldList.h"

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

QJsonValue FieldList::targetPath(const Object* target) {
    const GameObject* object = dynamic_cast<const GameObject*>(target);
    if (const auto* component = dynamic_cast<const Component*>(target))
        object = component->gameObject();
    else if (const auto* transform = dynamic_cast<const Transform*>(target))
        object = transform->gameObject();
    return object ? QJsonValue(object->path()) : QJsonValue(QJsonValue::Null);
}

} // namespace engine
