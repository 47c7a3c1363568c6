#pragma once

namespace engine {

// Forward declarations of the engine core, so headers can name each other without including.
class Component;
class Engine;
class FieldList;
class GameObject;
class Object;
class ObjectMap;
class RectTransform;
class Routine;
class RoutineHandle;
class SceneLoadOperation;
class SceneManager;
class Transform;
template <class T> class Ref;
template <class T> class Task;
template <class T> class TaskSource;

} // namespace engine
