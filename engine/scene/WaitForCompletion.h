#pragma once

#include "engine/scene/RoutineWaits.h"
#include "engine/tween/Tween.h"

namespace engine {

// A routine's wait for a tween to end, by completing or being killed (its target going too):
//     co_await WaitForCompletion(Tweens::scale(panel, 0.0f, 0.2f).setEase(Ease::InBack));
// or simply co_await on the tween. A tween that has already ended lets the routine go on at once; a paused
// one holds it. Otherwise the routine resumes in the routine phase of the frame the tween ended in.
class WaitForCompletion : public WaitUntil {
public:
    explicit WaitForCompletion(Tween tween) : WaitUntil(Built{}, ended(tween)), m_ended(!tween.isActive()) {}

    bool await_ready() const noexcept { return m_ended; }

private:
    static std::function<bool()> ended(const Tween& tween) {
        return [tween] { return !tween.isActive(); };
    }

    bool m_ended;
};

inline WaitForCompletion operator co_await(const Tween& tween) {
    return WaitForCompletion(tween);
}

} // namespace engine
