/*
 * Keeps delayed calls in an unsorted list, from which advance repeatedly picks the earliest until
 * none is due within the step.
 */
#include "ludo/GameTimeline.h"

#include <algorithm>
#include <cmath>

namespace ludo {

GameTimeline::Id GameTimeline::after(double seconds, std::function<void()> action) {
    const Id id = m_nextId++;
    m_calls.push_back({m_now + std::max(0.0, seconds), id, std::move(action)});
    return id;
}

void GameTimeline::cancel(Id id) {
    std::erase_if(m_calls, [id](const Call& call) { return call.id == id; });
}

void GameTimeline::cancelAll() {
    m_calls.clear();
}

void GameTimeline::advance(double deltaTime) {
    if (!std::isfinite(deltaTime) || deltaTime < 0)
        return;
    const double target = m_now + deltaTime;
    for (;;) {
        auto next = std::min_element(m_calls.begin(), m_calls.end(), [](const Call& a, const Call& b) {
            return a.due < b.due || (a.due == b.due && a.id < b.id);
        });
        if (next == m_calls.end() || next->due > target)
            break;
        // Moved out and erased before it runs, because the action may itself call after or cancel
        // and so change the list. The search then starts afresh, so newly added calls can still
        // run in this step.
        Call call = std::move(*next);
        m_calls.erase(next);
        m_now = call.due;
        call.action();
    }
    m_now = target;
}

} // namespace ludo
