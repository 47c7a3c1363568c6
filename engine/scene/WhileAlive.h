#pragma once

#include "engine/scene/Ref.h"

#include <functional>

namespace engine {

// A handler of target (a method of it, or a callable taking it) with its arguments bound, for a button or a
// callback that may outlive the target: once the target is gone, calling it does nothing.
template <class T, class Handler, class... Arguments>
std::function<void()> whileAlive(T* target, Handler handler, Arguments... arguments) {
    const Ref<T> alive(target);
    return [alive, handler, arguments...] {
        if (alive)
            std::invoke(handler, alive.get(), arguments...);
    };
}

} // namespace engine
