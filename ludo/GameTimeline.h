#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace ludo {

// Delayed calls on game time, advanced by whoever owns the game's frame step.
//
// advance() runs every call that falls due, earliest first (calls due together run in the order they were
// made). While a call runs, now() is its due time, so a call it makes lands relative to that moment: one
// long step runs the same sequence as many short ones.
class GameTimeline {
public:
    using Id = std::uint64_t;

    // Runs action once, seconds of game time from now (at the next advance() when seconds <= 0).
    Id after(double seconds, std::function<void()> action);
    void cancel(Id id);
    void cancelAll();

    // Moves game time on by deltaTime seconds; negative or non-finite steps are ignored.
    void advance(double deltaTime);

    double now() const { return m_now; }
    bool hasPending() const { return !m_calls.empty(); }

private:
    struct Call {
        double due = 0;
        Id id = 0;
        std::function<void()> action;
    };

    std::vector<Call> m_calls;
    double m_now{0};
    Id m_nextId{1};
};

} // namespace ludo
