#pragma once

#include "engine/Forward.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace engine {

// The object tree as JSON: per object its "name", "active" (its own flag), "components" (each with its
// "type", "enabled": false when disabled, and its declared fields, see FieldList.h) and "children".
class TreeDump {
public:
    static QJsonObject object(const GameObject& object);
    // Every scene root.
    static QJsonArray roots();
    // The class name of a component ("Button").
    static QString typeName(const Component& component);
};

} // namespace engine
