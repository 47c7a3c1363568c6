#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct RoutineRun;

// What a suspended routine waits for. The scheduler resumes it once ready() holds, in the routine phase of
// a later frame; with atEndOfFrame, in the end-of-frame phase instead (of the current frame when awaited
// before that phase).
struct RoutineWait {
    std::function<bool()> ready;
    bool atEndOfFrame = false;
};

// A routine: a coroutine owned by a component and started with Component::startRoutine().
//
//     Routine Dealer::deal(int cards) {
//         for (int i = 0; i < cards; ++i) {
//             dealOne(i);
//             co_await WaitForSeconds(0.2f);
//         }
//     }
//
// It runs synchronously up to its first wait. Inside it can co_await the waits of RoutineWaits.h, a
// Task<T> (yields the result, or throws TaskError), anything whose operator co_await returns one of those,
// and another Routine, which then runs as part of this one (its exception rethrown here). It ends when it
// returns, when stopped, when its owner's object is deactivated or destroyed, or when an exception leaves
// it (logged). Write routines as member functions or as functions taking their arguments by value: the
// captures of a lambda coroutine die before the routine does.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        // Suspends the routine at the awaiting coroutine until wait is ready; for awaitables.
        void suspend(RoutineWait wait, std::coroutine_handle<> at);

        RoutineRun* run = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;
    };

    struct NestedAwaiter {
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const;

        Handle child;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    NestedAwaiter operator co_await() && noexcept { return {m_handle}; }

private:
    friend class RoutineScheduler;
    explicit Routine(Handle handle) : m_handle(handle) {}

    Handle m_handle;
};

} // namespace engine
