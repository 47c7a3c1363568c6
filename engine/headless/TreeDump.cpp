/*
 * Builds nested JSON for the scene by recursing from each root through its children, depth first.
 * Each component's entry starts with its class name, and the component then adds its own fields.
 */
#include "engine/headless/TreeDump.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace engine {

// typeid looks at the object behind the reference, so a derived component reports its own class
// rather than Component.
QString TreeDump::typeName(const Component& component) {
    const char* mangled = typeid(component).name();
    int status = 0;
    // The demangler returns a malloc'd buffer, hence std::free as the deleter. If it fails, the
    // mangled name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    QString name = QString::fromUtf8(status == 0 && demangled ? demangled.get() : mangled);
    // Classes in anonymous namespaces or other namespaces read by their last name.
    const qsizetype colons = name.lastIndexOf("::");
    return colons >= 0 ? name.mid(colons + 2) : name;
}

QJsonObject TreeDump::object(const GameObject& object) {
    QJsonObject json;
    json["name"] = object.name();
    json["active"] = object.activeSelf();
    QJsonArray components;
    for (const Component* component : object.components()) {
        QJsonObject state;
        state["type"] = typeName(*component);
        if (!component->enabled())
            state["enabled"] = false;
        // Fields must be written before the append, which stores a copy of state.
        component->dumpFields(state);
        components.append(state);
    }
    json["components"] = components;
    QJsonArray children;
    for (const GameObject* child : object.children())
        children.append(TreeDump::object(*child));
    json["children"] = children;
    return json;
}

QJsonArray TreeDump::roots() {
    QJsonArray roots;
    for (const GameObject* root : Engine::instance().roots())
        roots.append(object(*root));
    return roots;
}

} // namespace engine
