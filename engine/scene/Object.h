#pragma once

#include "engine/Forward.h"

#include <memory>

namespace engine {

// Base of everything that lives in the object tree: game objects, their transforms and components.
// An object is deleted by the engine (at the end of the frame after destroy(), or when its scene is
// unloaded); Ref<T> handles to it read null from then on.
//
// The static helpers are members so that component code can call them unqualified, as destroy(x).
class Object {
public:
    virtual ~Object() = default;

    // Schedules the object, its children and components for removal at the end of the current frame
    // (or of the next frame when called between frames). From the call on, the object gets no more frame
    // calls and its routines do not resume; at the end of the frame its enabled components get onDisable,
    // its awoken components onDestroy, its routines end and it is deleted. Null and repeated calls are
    // ignored.
    static void destroy(GameObject* object);
    // The same for a single component.
    static void destroy(Component* component);

    // Deep copy of original (name, active flag, transform, components in order, children in order) as the
    // last child of parent, or as a scene root when parent is null. Components are copied with their
    // clone() and then given remapReferences() so references into the copied subtree point at the copies.
    // When the copy is active in the hierarchy its components get awake and onEnable before this returns.
    static GameObject* instantiate(const GameObject& original, GameObject* parent = nullptr);
    // Copies the game object that holds component and returns the copy's matching component.
    template <class T> static T* instantiate(const T& component, GameObject* parent = nullptr);

    // Keeps the root of object's tree when a scene is loaded.
    static void dontDestroyOnLoad(GameObject* object);

    // Expires when the object is deleted, like a Ref<T> to it: for code below the engine (net/) that guards
    // its callbacks with a weak pointer.
    std::weak_ptr<const void> lifeToken() const { return m_life; }

protected:
    Object() = default;
    // A copy is a different object: it gets its own lifetime.
    Object(const Object&) : m_life(std::make_shared<char>()) {}
    Object& operator=(const Object&) = delete;

private:
    template <class T> friend class Ref;
    static GameObject* instantiateMapped(const GameObject& original, GameObject* parent, ObjectMap& copies);

    // Ref<T> watches this; it expires when the object is deleted.
    std::shared_ptr<char> m_life{std::make_shared<char>()};
};

} // namespace engine
