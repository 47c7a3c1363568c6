#pragma once

#include "engine/scene/Routine.h"
#include "engine/scene/RoutineHandle.h"

#include <memory>
#include <vector>

namespace engine {

class Component;

// One started routine: its outermost coroutine, the innermost one to resume and what it waits for.
struct RoutineRun {
    Routine root;
    Component* owner = nullptr;
    std::coroutine_handle<> current;
    RoutineWait wait;
    long long waitFrame = 0;
    bool waiting = false;
    bool running = false;
    bool stopped = false;
};

// The engine's list of running routines. Components reach it through startRoutine() and friends; the
// engine resumes the ready ones in its routine and end-of-frame phases. A routine that stops itself (or
// whose owner is deactivated while it runs) keeps going to its next wait and ends there.
class RoutineScheduler {
public:
    RoutineHandle start(Component* owner, Routine routine);
    void stop(const Component* owner, const RoutineHandle& handle);
    void stopAll(const Component* owner);
    // Resumes every routine whose wait is ready, for the end-of-frame phase or the routine phase.
    void resumeReady(bool endOfFrame);

    static void suspend(RoutineRun& run, std::coroutine_handle<> at, RoutineWait wait);

private:
    void resume(std::shared_ptr<RoutineRun> run);
    void release(RoutineRun* run);
    void stop(RoutineRun* run);

    std::vector<std::shared_ptr<RoutineRun>> m_runs;
};

} // namespace engine
