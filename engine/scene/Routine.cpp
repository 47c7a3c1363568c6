/*
 * Links nested routines into one run: awaiting a child makes it the run's current coroutine, and
 * its end hands control back to the parent.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/RoutineScheduler.h"

namespace engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    promise_type& promise = finished.promise();
    if (promise.continuation) {
        promise.run->current = promise.continuation;
        return promise.continuation;
    }
    // An outermost routine has no continuation, so control returns to whoever resumed it, with the
    // frame still there for reading done() and error.
    return std::noop_coroutine();
}

void Routine::promise_type::suspend(RoutineWait wait, std::coroutine_handle<> at) {
    RoutineScheduler::suspend(*run, at, std::move(wait));
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    promise_type& promise = child.promise();
    // Must be set before the child runs, because the child's own waits are recorded through run.
    promise.run = parent.promise().run;
    promise.continuation = parent;
    promise.run->current = child;
    return child;
}

void Routine::NestedAwaiter::await_resume() const {
    if (child && child.promise().error)
        std::rethrow_exception(child.promise().error);
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (m_handle)
            m_handle.destroy();
        m_handle = std::exchange(other.m_handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (m_handle)
        m_handle.destroy();
}

} // namespace engine
