#pragma once

#include "engine/scene/Routine.h"

#include <functional>
#include <type_traits>

namespace engine {

// The waits a routine can co_await. Each resumes the routine no earlier than the next frame's routine
// phase (WaitForEndOfFrame: the end of the current frame), once its condition holds.
//
// Other code makes its objects awaitable by giving them an operator co_await that returns a WaitUntil:
//     WaitUntil operator co_await(const Tween& tween) { auto done = [t = Ref(...)] { ... }; return
//     WaitUntil(done); }

// Resumes once condition() returns true; it is checked once per frame in the routine phase.
//
// The condition must be a named callable. GCC 12 destroys an aggregate temporary (a lambda included) that
// stands inside a co_await expression twice, so `co_await WaitUntil([p] { ... })` would release p's
// captures twice; write `auto ready = [p] { ... }; co_await WaitUntil(ready);`. The same holds for any
// braced temporary in a co_await expression: name it first.
class WaitUntil {
public:
    template <class F>
    requires(std::is_lvalue_reference_v<F> &&
             !std::is_base_of_v<WaitUntil, std::remove_cvref_t<F>>) explicit WaitUntil(F&& condition)
        : m_condition(condition) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const { routine.promise().suspend({m_condition}, routine); }
    void await_resume() const noexcept {}

protected:
    // For awaitables that build their condition outside any co_await expression.
    struct Built {};
    WaitUntil(Built, std::function<bool()> condition) : m_condition(std::move(condition)) {}

private:
    std::function<bool()> m_condition;
};

// Resumes on the first frame at or past the given seconds of game time (scaled: holds while the time
// scale is 0), counted from the co_await.
class WaitForSeconds {
public:
    explicit WaitForSeconds(float seconds) : m_seconds(seconds) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}

private:
    float m_seconds;
};

// The same on unscaled game time: goes on while the time scale is 0. Tests step it like scaled time.
class WaitForSecondsRealtime {
public:
    explicit WaitForSecondsRealtime(float seconds) : m_seconds(seconds) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}

private:
    float m_seconds;
};

// Resumes in the next frame's routine phase.
class WaitForNextFrame {
public:
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

// Resumes after every lateUpdate() of the frame, before destroyed objects are removed.
class WaitForEndOfFrame {
public:
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

} // namespace engine
