/*
 * Advances routines from wait to wait: start() resumes a new one at once, suspend() records in its
 * RoutineRun what it waits for, and resumeReady() resumes those whose wait holds. m_runs owns the
 * runs while handles only watch them, so release() is what lets a run and its coroutine frames go.
 * The running and stopped flags put off that release while the routine's own code is executing.
 */
#include "engine/scene/RoutineScheduler.h"

#include "engine/scene/Component.h"
#include "engine/scene/GuardedCall.h"
#include "engine/scene/TaskError.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace engine {

bool RoutineHandle::isRunning() const {
    const auto run = m_run.lock();
    return run && !run->stopped;
}

RoutineHandle RoutineScheduler::start(Component* owner, Routine routine) {
    if (!routine.m_handle)
        return {};
    auto run = std::make_shared<RoutineRun>();
    run->owner = owner;
    run->root = std::move(routine);
    // The first wait reaches suspend() through this pointer, so it has to be set before resume().
    run->root.m_handle.promise().run = run.get();
    run->current = run->root.m_handle;
    // Listed before it is resumed, since a routine that finishes without waiting is released at
    // once and release() looks it up here.
    m_runs.push_back(run);
    resume(run);
    return RoutineHandle(run);
}

void RoutineScheduler::stop(const Component* owner, const RoutineHandle& handle) {
    const auto run = handle.m_run.lock();
    if (run && run->owner == owner)
        stop(run.get());
}

void RoutineScheduler::stopAll(const Component* owner) {
    // Gathered first because stop() can erase from m_runs, which would break a loop over it.
    std::vector<RoutineRun*> owned;
    for (const auto& run : m_runs)
        if (run->owner == owner)
            owned.push_back(run.get());
    for (RoutineRun* run : owned)
        stop(run);
}

void RoutineScheduler::stop(RoutineRun* run) {
    if (run->stopped)
        return;
    run->stopped = true;
    // A running routine is inside its own frame; it is released once it suspends.
    if (!run->running)
        release(run);
}

void RoutineScheduler::suspend(RoutineRun& run, std::coroutine_handle<> at, RoutineWait wait) {
    run.current = at;
    run.wait = std::move(wait);
    run.waitFrame = Time::frameCount();
    run.waiting = true;
}

void RoutineScheduler::resumeReady(bool endOfFrame) {
    const long long frame = Time::frameCount();
    // Resumed routines may start or stop others, so the loop walks a copy. It also keeps stopped
    // runs alive until their flag is checked; runs started meanwhile are left for a later call.
    const std::vector<std::shared_ptr<RoutineRun>> snapshot = m_runs;
    for (const auto& run : snapshot) {
        if (run->stopped || run->running || !run->waiting || run->wait.atEndOfFrame != endOfFrame)
            continue;
        // A wait begun in frame 10 is first tested in frame 11, even if its condition already
        // holds. End-of-frame waits skip this test and can resume in the same frame.
        if (!endOfFrame && run->waitFrame >= frame)
            continue;
        if (run->owner->m_destroyPending || run->owner->gameObject()->destroyPending() ||
            !run->owner->gameObject()->activeInHierarchy())
            continue;
        bool ready = false;
        // guardedCall() swallows the exception, so failure is assumed until the lambda reaches its
        // last line. A condition that throws ends its routine.
        bool failed = true;
        guardedCall("routine wait", run->owner->gameObject(), [&] {
            ready = run->wait.ready && run->wait.ready();
            failed = false;
        });
        if (failed)
            stop(run.get());
        else if (ready)
            resume(run);
    }
}

void RoutineScheduler::resume(std::shared_ptr<RoutineRun> run) {
    // Cleared before resuming, because the routine may record its next wait during the call.
    run->waiting = false;
    run->wait = {};
    run->running = true;
    run->current.resume();
    run->running = false;
    const Routine::Handle root = run->root.m_handle;
    if (root.done()) {
        if (root.promise().error) {
            QString message;
            try {
                std::rethrow_exception(root.promise().error);
            } catch (const TaskError& error) {
                message = error.message();
            } catch (const std::exception& error) {
                message = QString::fromUtf8(error.what());
            } catch (...) {
                message = QStringLiteral("unknown error");
            }
            qCWarning(lcEngine).noquote()
                << "routine of" << run->owner->gameObject()->path() << "ended with an error:" << message;
        }
        run->stopped = true;
        release(run.get());
    } else if (run->stopped) {
        // stop() was called while the routine ran and left the release to this point.
        release(run.get());
    }
}

void RoutineScheduler::release(RoutineRun* run) {
    auto it =
        std::find_if(m_runs.begin(), m_runs.end(), [run](const auto& item) { return item.get() == run; });
    if (it == m_runs.end())
        return;
    // Out of the list first: destroying the coroutine frames runs arbitrary destructors.
    std::shared_ptr<RoutineRun> released = std::move(*it);
    m_runs.erase(it);
}

} // namespace engine
