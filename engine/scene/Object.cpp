/*
 * Passes destroy requests to the engine and copies object trees. Copying runs in a fixed order:
 * clone the tree, remap its references, hand it to its new owner, register its components, and
 * last deliver activation.
 */
#include "engine/scene/Object.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GuardedCall.h"

namespace engine {

void Object::destroy(GameObject* object) {
    if (object)
        Engine::instance().scheduleDestroy(object);
}

void Object::destroy(Component* component) {
    if (component)
        Engine::instance().scheduleDestroy(component);
}

GameObject* Object::instantiate(const GameObject& original, GameObject* parent) {
    ObjectMap copies;
    return instantiateMapped(original, parent, copies);
}

GameObject* Object::instantiateMapped(const GameObject& original, GameObject* parent, ObjectMap& copies) {
    Engine& engine = Engine::instance();
    std::unique_ptr<GameObject> tree = original.cloneTree(copies);
    GameObject* copy = tree.get();
    const std::vector<GameObject*> objects = copy->selfAndDescendants(true);
    // Remapping waits until the whole subtree is cloned, so a component can refer to an object
    // that was cloned after it.
    for (GameObject* object : objects)
        for (Component* component : object->components())
            guardedCall("remapReferences", object, [&] { component->remapReferences(copies); });
    // Ownership moves into the parent's child list or the root list here; copy stays usable as a
    // plain pointer to the same object.
    if (parent) {
        copy->m_parent = parent;
        parent->m_children.push_back(std::move(tree));
    } else {
        engine.m_roots.push_back(std::move(tree));
    }
    for (GameObject* object : objects)
        for (Component* component : object->components())
            engine.registerComponent(component);
    if (copy->isLive())
        copy->deliverActivation();
    return copy;
}

void Object::dontDestroyOnLoad(GameObject* object) {
    if (!object)
        return;
    while (object->parent())
        object = object->parent();
    object->m_keepOnLoad = true;
}

} // namespace engine
