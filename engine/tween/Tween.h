#pragma once

#include "engine/Forward.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"

#include <functional>
#include <memory>

namespace engine {

// A handle to a running tween, made by the Tweens factory (Tweens.h). Copies refer to the same tween; a
// handle stays safe to use after the tween has ended, when every call does nothing and isActive() is false.
// An empty handle (default-constructed) behaves the same.
//
// Settings return the handle so they chain, and apply before the tween starts (it starts counting in the
// frame after it was made, once its delay has run) and before it joins a sequence:
//     Tweens::scale(panel->transform(), 1.0f, 0.3f).setEase(Ease::OutBack).onComplete([] { ... });
//
// A tween ends when its last loop finishes (calling onComplete), when killed, or silently when its target
// is deleted or its game object is destroyed. Callbacks run on the main thread inside the frame; an
// exception escaping one is logged.
class Tween {
public:
    Tween() = default;

    // The ease of each loop; OutQuad unless set (Linear for sequences and shakes).
    Tween& setEase(Ease ease);
    // Seconds to wait before the first loop; 0 unless set.
    Tween& setDelay(float seconds);
    // The number of loops; -1 loops for ever. With Yoyo every second loop runs backwards.
    Tween& setLoops(int loops, LoopType type = LoopType::Restart);
    // Runs on unscaled time: goes on while Time::timeScale() is 0.
    Tween& setUnscaled(bool unscaled = true);
    // The end is taken as an offset from the value at the start.
    Tween& setRelative(bool relative = true);
    // Runs from the given end value to the present one instead, showing the given value at once. Value
    // tweens only (moves, scales, rotations, fades, colours, custom values).
    Tween& from();
    // Binds the tween to target: killed with it (Tweens::kill(target)) and ended silently when it goes.
    // Moves, scales, rotations, paths, jumps and shakes are bound to their transform already.
    Tween& setTarget(Object* target);

    // When the first loop begins (after the delay).
    Tween& onStart(std::function<void()> callback);
    // After every frame's change.
    Tween& onUpdate(std::function<void()> callback);
    // After each loop, the last one included.
    Tween& onStepComplete(std::function<void()> callback);
    // After the last loop; never for endless loops or a killed tween.
    Tween& onComplete(std::function<void()> callback);
    // Path tweens: when a waypoint is reached (see PathTween.h).
    Tween& onWaypoint(std::function<void(int index)> callback);

    // Ends the tween where it stands, without callbacks; with complete, jumps to the end first, calling the
    // callbacks on the way. Ignored for a tween inside a sequence (kill the sequence).
    void kill(bool complete = false);
    // Jumps to the end and ends, calling the callbacks on the way. Endless loops are left running.
    void complete();
    void pause();
    void play();
    // Back to the start (the delay runs again) and playing; for a tween that has not ended.
    void restart();

    // Not yet ended (paused tweens are active). A tween inside a sequence is active while its sequence is.
    bool isActive() const;
    bool isPlaying() const;
    // Ended by reaching the end of its last loop.
    bool isComplete() const;

    float duration() const;
    float delay() const;
    int loops() const;
    LoopType loopType() const;
    Ease ease() const;
    bool isUnscaled() const;
    // Seconds run since the tween began, the delay included.
    double elapsed() const;
    int completedLoops() const;
    Object* target() const;

    // The timeline itself, for the factory, sequences and tests.
    const std::shared_ptr<TweenCore>& core() const { return m_core; }

    friend bool operator==(const Tween& a, const Tween& b) { return a.m_core == b.m_core; }

protected:
    friend class Tweens;
    explicit Tween(std::shared_ptr<TweenCore> core) : m_core(std::move(core)) {}
    // Settings are refused, with a warning, once the tween has started or joined a sequence.
    TweenCore* settable(const char* what);

    std::shared_ptr<TweenCore> m_core;
};

} // namespace engine
