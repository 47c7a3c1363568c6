#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectMap.h"
#include "engine/scene/Transform.h"

#include <QString>

#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

// A node of the scene tree: a name, an active flag, a transform, components and ordered children.
// Game objects are created with create() and owned by the tree (roots by the Engine); they are removed with
// Object::destroy() or when their scene unloads. Keep Ref<GameObject> where a pointer may outlive it.
class GameObject : public Object {
public:
    enum class TransformKind { Plain, Rect };

    // A new active object, last child of parent, or a new scene root when parent is null.
    // An Engine must exist.
    static GameObject* create(const QString& name, GameObject* parent = nullptr,
                              TransformKind kind = TransformKind::Plain);
    ~GameObject() override;

    const QString& name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    // Names from the root down, joined by "/".
    QString path() const;

    bool activeSelf() const { return m_activeSelf; }
    // Active itself and all its parents.
    bool activeInHierarchy() const;
    // Activating or deactivating sends onEnable / onDisable to the components of every object whose
    // activeInHierarchy changes (see Component.h); deactivating stops their routines.
    void setActive(bool active);
    // destroy() has been called on this object or a parent; it is removed at the end of the frame.
    bool destroyPending() const;
    // Its root is kept across scene loads (Object::dontDestroyOnLoad).
    bool keptOnLoad() const;

    Transform* transform() const { return m_transform.get(); }
    // Null for an object created with a plain Transform.
    RectTransform* rectTransform() const;

    GameObject* parent() const { return m_parent; }
    // Moves this object to the end of parent's children (a scene root when null). With keepWorldPosition
    // its world position, rotation and scale stay; otherwise its local values stay. Refuses (with a
    // warning) to move an object under itself or its own descendant.
    void setParent(GameObject* parent, bool keepWorldPosition = true);
    int childCount() const { return int(m_children.size()); }
    // Null when index is out of range.
    GameObject* child(int index) const;
    std::vector<GameObject*> children() const;
    int siblingIndex() const;
    // Clamped to the sibling range.
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();

    // The first descendant (depth first, children in order, inactive included) with that name.
    GameObject* find(const QString& name) const;
    // The descendant reached by child names separated by "/", e.g. "Panel/Button"; inactive included.
    GameObject* findPath(const QString& path) const;

    // Constructs T(args...) on this object; on an object that is active in the hierarchy, it gets awake()
    // and onEnable() before this returns.
    template <class T, class... Args> T* addComponent(Args&&... args);
    // The first component of type T (or derived from it), or null.
    template <class T> T* getComponent() const;
    // Searches this object, then its descendants depth first; inactive objects only with includeInactive.
    template <class T> T* getComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    std::vector<Component*> components() const;
    // The components without a copy of the list, for walks that must not allocate per object.
    int componentCount() const { return int(m_components.size()); }
    Component* componentAt(int index) const { return m_components[std::size_t(index)].get(); }

private:
    friend class Component;
    friend class Engine;
    friend class Object;

    GameObject(const QString& name, std::unique_ptr<Transform> transform);
    Component* attachComponent(std::unique_ptr<Component> component);
    // This object and its descendants, depth first; without includeInactive, inactive subtrees are left out.
    std::vector<GameObject*> selfAndDescendants(bool includeInactive) const;
    std::vector<std::unique_ptr<GameObject>>& siblings() const;
    // Active in the hierarchy and not being destroyed: receives lifecycle calls.
    bool isLive() const;
    void deliverActivation();
    void deliverDeactivation();
    std::unique_ptr<GameObject> cloneTree(ObjectMap& copies) const;

    QString m_name;
    bool m_activeSelf = true;
    bool m_destroyPending = false;
    bool m_keepOnLoad = false;
    GameObject* m_parent = nullptr;
    std::unique_ptr<Transform> m_transform;
    std::vector<std::unique_ptr<Component>> m_components;
    std::vector<std::unique_ptr<GameObject>> m_children;
};

template <class T, class... Args> T* GameObject::addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "addComponent<T> needs a Component type");
    return static_cast<T*>(attachComponent(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T> T* GameObject::getComponent() const {
    static_assert(std::is_base_of_v<Component, T>, "use transform() or rectTransform() for transforms");
    for (const auto& component : m_components)
        if (auto* match = dynamic_cast<T*>(component.get()))
            return match;
    return nullptr;
}

template <class T> T* GameObject::getComponentInChildren(bool includeInactive) const {
    for (GameObject* object : selfAndDescendants(includeInactive))
        if (T* match = object->getComponent<T>())
            return match;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    for (GameObject* object : selfAndDescendants(includeInactive))
        for (const auto& component : object->m_components)
            if (auto* match = dynamic_cast<T*>(component.get()))
                found.push_back(match);
    return found;
}

template <class T> T* Component::getComponent() const {
    return m_gameObject->getComponent<T>();
}

template <class T> T* Component::getComponentInChildren(bool includeInactive) const {
    return m_gameObject->getComponentInChildren<T>(includeInactive);
}

template <class T> std::vector<T*> Component::getComponentsInChildren(bool includeInactive) const {
    return m_gameObject->getComponentsInChildren<T>(includeInactive);
}

template <class T> T* Object::instantiate(const T& component, GameObject* parent) {
    static_assert(std::is_base_of_v<Component, T>, "instantiate(component) needs a Component type");
    ObjectMap copies;
    instantiateMapped(*component.gameObject(), parent, copies);
    return copies.map(const_cast<T*>(&component));
}

} // namespace engine
