/*
 * Delivers the completion callbacks of a scene load, logging those that throw.
 */
#include "engine/scene/SceneLoadOperation.h"

#include "engine/scene/GuardedCall.h"

namespace engine {

void SceneLoadOperation::onCompleted(std::function<void(const SceneLoadOperation&)> callback) {
    if (!callback)
        return;
    if (m_done)
        guardedCall("scene load callback", nullptr, [&] { callback(*this); });
    else
        m_callbacks.push_back(std::move(callback));
}

void SceneLoadOperation::finish() {
    // Set before the callbacks run, so one that registers another has it called at once instead of
    // added to a list already taken.
    m_done = true;
    std::vector<std::function<void(const SceneLoadOperation&)>> callbacks;
    callbacks.swap(m_callbacks);
    for (auto& callback : callbacks)
        guardedCall("scene load callback", nullptr, [&] { callback(*this); });
}

} // namespace engine
