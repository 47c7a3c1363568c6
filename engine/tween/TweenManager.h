#pragma once

#include "engine/Forward.h"

#include <memory>
#include <vector>

namespace engine {

class TweenCore;

// Runs the standalone tweens of the running Engine: once per frame, in the AfterUpdate phase (after every
// update(), before routines resume), each advances by the frame's game time, or its unscaled time when it
// asked for that. A routine awaiting a tween therefore resumes in the frame the tween ends. A tween created
// during a frame starts counting in the next frame, so it runs its full duration of frames.
//
// The manager is created with the first tween and belongs to the Engine's frame hook: it goes, with every
// tween, when the Engine does.
class TweenManager {
public:
    static TweenManager& instance();

    void add(std::shared_ptr<TweenCore> tween);
    // Tweens that are running (paused ones included), on target when given (see TweenCore::matchesTarget).
    std::vector<std::shared_ptr<TweenCore>> running(const Object* target = nullptr) const;
    // Room for this many tweens without growing.
    void reserve(int tweens);

private:
    void update();

    std::vector<std::shared_ptr<TweenCore>> m_tweens;
};

} // namespace engine
