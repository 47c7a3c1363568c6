#pragma once

#include <memory>

namespace engine {

struct RoutineRun;

// Names a started routine, for Component::stopRoutine(). Empty when the routine could not start.
class RoutineHandle {
public:
    RoutineHandle() = default;

    // Started and not yet ended (finished, stopped or failed).
    bool isRunning() const;

private:
    friend class RoutineScheduler;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : m_run(std::move(run)) {}

    std::weak_ptr<RoutineRun> m_run;
};

} // namespace engine
