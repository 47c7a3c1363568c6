#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/scene/RoutineHandle.h"

#include <memory>
#include <vector>

class QJsonObject;

namespace engine {

// A behaviour attached to a game object. Game code derives from Cloneable<MyComponent> (which supplies
// clone()) and overrides the lifecycle methods it needs.
//
// Lifecycle, in this fixed order:
// - awake(): once, when the object is first active in the hierarchy: at addComponent() on an active
//   object, or when the object (or a parent) is activated later. Called even when the component is
//   disabled.
// - onEnable(): right after awake() when the component is enabled, and again each time the component is
//   enabled or its object becomes active in the hierarchy.
// - start(): once, before the component's first frame call, at the start of the first frame in which it
//   is enabled and active. A component added during a frame starts in the next frame.
// - each frame, for started, enabled components of active objects, in the order the components were
//   added: fixedUpdate() zero or more times (one per fixed step of game time, Time::fixedDeltaTime(),
//   0.02 s by default), then update(), then routines resume, then lateUpdate(), then routines waiting for
//   the end of the frame resume, then scene loads activate, then destroyed objects are removed.
// - onDisable(): when the component is disabled or its object stops being active in the hierarchy (also
//   when a parent is deactivated, for every active descendant's enabled components), and before
//   onDestroy(). Deactivating an object also stops its components' routines.
// - onApplicationPause(paused): when the app goes to the background (true) or returns (false), for
//   enabled components of active objects.
// - onDestroy(): once, when a component that got awake() is removed (destroy of it or its object, a scene
//   unload, the engine shutting down).
// Objects are activated and deactivated parent first, components in the order they were added; a
// component gets awake() and onEnable() before the next component gets its awake(). Once destroy() has
// been called on a component or its object, it gets no more frame calls. An exception escaping a
// lifecycle method is logged and the engine goes on.
class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return m_gameObject; }
    Transform* transform() const;
    // The object's RectTransform, or null when it has a plain Transform.
    RectTransform* rectTransform() const;

    // A disabled component gets no frame calls; its routines go on.
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Shorthands for the same calls on gameObject().
    template <class T> T* getComponent() const;
    template <class T> T* getComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;

    // Starts routine with this component as its owner and runs it up to its first wait (see Routine.h).
    // Refused with a warning (empty handle) while the object is inactive or being destroyed.
    RoutineHandle startRoutine(Routine routine);
    // Ends the routine at its current wait; a routine stopping itself ends at its next wait.
    void stopRoutine(const RoutineHandle& handle);
    void stopAllRoutines();

    // A new, unattached copy of this component's settings, for instantiate(). Derive from Cloneable<T> to
    // get one from the copy constructor.
    virtual std::unique_ptr<Component> clone() const = 0;
    // Called on each copy made by instantiate(), before any lifecycle call: points the declared references
    // into the copied subtree at the copies, then gives onCopied().
    void remapReferences(const ObjectMap& copies);
    // The declared references and values, for the object tree dump (TreeDump).
    void dumpFields(QJsonObject& state) const;

protected:
    Component() = default;
    // Copies the enabled flag only: a copy starts unattached, not awoken and without routines.
    Component(const Component& other) : Object(other), m_enabled(other.m_enabled) {}

    // The one list of the component's references and of the state it shows in the dump (see FieldList.h).
    // An override declares its base class's fields first.
    virtual void declareFields(FieldList& fields);
    // For a copy that must do more than remap its declared references.
    virtual void onCopied(const ObjectMap& copies);

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onApplicationPause(bool paused);
    virtual void onDestroy() {}

private:
    friend class Engine;
    friend class GameObject;
    friend class RoutineScheduler;

    // Awake if not yet, then onEnable when enabled, while the object is live.
    void deliverActivation();
    // onDisable when enabled; routines stop.
    void deliverDeactivation();
    bool receivesFrameCalls() const;

    GameObject* m_gameObject = nullptr;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_enableDelivered = false;
    bool m_started = false;
    bool m_destroyPending = false;
    long long m_addedFrame = 0;
    // Index in the engine's component list.
    int m_slot = -1;
};

// Template members need the complete GameObject.

} // namespace engine

#include "engine/scene/GameObject.h"
