#pragma once

#include "engine/scene/Object.h"

#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

// A weak handle to an Object (game object, transform or component) that reads null once the target has
// been deleted. Hold one wherever a reference may outlive its target: in routines, callbacks, tasks and
// components that point at other objects.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_target(target) {
        static_assert(std::is_base_of_v<Object, std::remove_const_t<T>>, "Ref<T> needs an Object type");
        if (target)
            m_life = static_cast<const Object*>(target)->m_life;
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    // The target, or null once it has been deleted (or when the handle is empty).
    T* get() const { return m_life.expired() ? nullptr : m_target; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T* m_target = nullptr;
    std::weak_ptr<char> m_life;
};

} // namespace engine
