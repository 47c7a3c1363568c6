#pragma once

#include "engine/scene/GuardedCall.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/TaskError.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

// Shared by a Task and its TaskSource; whoever holds either keeps it alive, so a late result never touches
// freed memory.
template <class T> struct TaskState {
    void finish() {
        done = true;
        std::vector<std::function<void()>> pending;
        pending.swap(continuations);
        for (auto& continuation : pending)
            guardedCall("task callback", nullptr, continuation);
    }

    bool done = false;
    bool failed = false;
    QString error;
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
    std::vector<std::function<void()>> continuations;
};

template <class T> struct TaskCallbacks { using OnResult = std::function<void(const T&)>; };
template <> struct TaskCallbacks<void> { using OnResult = std::function<void()>; };

// The result of an operation that completes later (a network reply, a download), delivered on the main
// thread. Completed through its TaskSource.
//
// In a routine, co_await it: a task still pending resumes the routine in the routine phase of the first
// frame after it completed (one already done continues at once); the co_await yields the result, or throws
// TaskError with the message of a failed task. When the routine's owner is destroyed first, the result is
// dropped. Where no routine exists, then() takes callbacks instead.
template <class T> class Task {
public:
    using OnResult = typename TaskCallbacks<T>::OnResult;
    using OnError = std::function<void(const QString& message)>;

    // An empty task never completes; awaiting it throws TaskError.
    Task() = default;

    bool isDone() const { return m_state && m_state->done; }
    bool isFailed() const { return m_state && m_state->failed; }
    QString errorMessage() const { return m_state ? m_state->error : QString(); }
    // The result of a task that is done and did not fail.
    template <class U = T>
    requires(!std::is_void_v<U>) const U& result() const { return *m_state->value; }

    // Calls onResult or onError when the task completes, or at once when it already has. An exception
    // escaping a callback is logged.
    void then(OnResult onResult, OnError onError = {}) const;
    // The same, but nothing is called once context (when given) has been deleted.
    void then(const Object* context, OnResult onResult, OnError onError = {}) const;

    struct Awaiter {
        bool await_ready() const noexcept { return !state || state->done; }
        void await_suspend(Routine::Handle routine) const {
            routine.promise().suspend({[pending = state] { return pending->done; }}, routine);
        }
        T await_resume() const {
            if (!state)
                throw TaskError(QStringLiteral("awaited an empty task"));
            if (state->failed)
                throw TaskError(state->error);
            if constexpr (!std::is_void_v<T>)
                return *state->value;
        }

        std::shared_ptr<TaskState<T>> state;
    };
    Awaiter operator co_await() const { return {m_state}; }

private:
    friend class TaskSource<T>;
    explicit Task(std::shared_ptr<TaskState<T>> state) : m_state(std::move(state)) {}

    std::shared_ptr<TaskState<T>> m_state;
};

// The completing side of a Task. Copies share one task; complete it once, on the main thread (later
// completions are ignored). When the last copy is dropped without completing, the task fails with
// "abandoned", so nothing waits forever on a result that cannot come.
template <class T> class TaskSource {
public:
    TaskSource() : m_state(std::make_shared<TaskState<T>>()), m_guard(std::make_shared<Guard>(m_state)) {}

    Task<T> task() const { return Task<T>(m_state); }
    bool isDone() const { return m_state->done; }

    template <class U = T>
    requires(!std::is_void_v<U>) void setResult(std::type_identity_t<U> value) const {
        if (m_state->done)
            return;
        m_state->value.emplace(std::move(value));
        m_state->finish();
    }
    template <class U = T>
    requires(std::is_void_v<U>) void setResult() const {
        if (m_state->done)
            return;
        m_state->value.emplace();
        m_state->finish();
    }
    void setError(const QString& message) const { fail(m_state, message); }

private:
    struct Guard {
        explicit Guard(const std::shared_ptr<TaskState<T>>& state) : state(state) {}
        ~Guard() {
            if (auto held = state.lock())
                fail(held, QStringLiteral("abandoned"));
        }
        std::weak_ptr<TaskState<T>> state;
    };

    static void fail(const std::shared_ptr<TaskState<T>>& state, const QString& message) {
        if (state->done)
            return;
        state->failed = true;
        state->error = message;
        state->finish();
    }

    std::shared_ptr<TaskState<T>> m_state;
    std::shared_ptr<Guard> m_guard;
};

template <class T> void Task<T>::then(OnResult onResult, OnError onError) const {
    if (!m_state)
        return;
    // Runs from inside finish(), while the state is alive; a raw pointer avoids a reference cycle.
    auto deliver = [state = m_state.get(), onResult = std::move(onResult), onError = std::move(onError)] {
        if (state->failed) {
            if (onError)
                onError(state->error);
        } else if (onResult) {
            if constexpr (std::is_void_v<T>)
                onResult();
            else
                onResult(*state->value);
        }
    };
    if (m_state->done)
        guardedCall("task callback", nullptr, deliver);
    else
        m_state->continuations.push_back(std::move(deliver));
}

template <class T> void Task<T>::then(const Object* context, OnResult onResult, OnError onError) const {
    if (!context) {
        then(std::move(onResult), std::move(onError));
        return;
    }
    const Ref<const Object> alive(context);
    OnResult guardedResult;
    if constexpr (std::is_void_v<T>)
        guardedResult = [alive, onResult = std::move(onResult)] {
            if (alive && onResult)
                onResult();
        };
    else
        guardedResult = [alive, onResult = std::move(onResult)](const T& value) {
            if (alive && onResult)
                onResult(value);
        };
    then(std::move(guardedResult), [alive, onError = std::move(onError)](const QString& message) {
        if (alive && onError)
            onError(message);
    });
}

} // namespace engine
