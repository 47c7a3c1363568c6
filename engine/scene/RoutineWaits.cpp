#include "engine/scene/RoutineWaits.h"

#include "engine/scene/Time.h"

namespace engine {

namespace {
// Float frame times add up to slightly less than their decimal sum; without this a 1.5 s wait stepped in
// 0.02 s frames would resume one frame late.
constexpr double TimeTolerance = 1e-6;
} // namespace

void WaitForSeconds::await_suspend(Routine::Handle routine) const {
    const double until = Time::time() + double(m_seconds);
    routine.promise().suspend({[until] { return Time::time() + TimeTolerance >= until; }}, routine);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle routine) const {
    const double until = Time::unscaledTime() + double(m_seconds);
    routine.promise().suspend({[until] { return Time::unscaledTime() + TimeTolerance >= until; }}, routine);
}

void WaitForNextFrame::await_suspend(Routine::Handle routine) const {
    routine.promise().suspend({[] { return true; }}, routine);
}

void WaitForEndOfFrame::await_suspend(Routine::Handle routine) const {
    routine.promise().suspend({[] { return true; }, true}, routine);
}

} // namespace engine
