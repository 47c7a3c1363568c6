#pragma once

#include "engine/Forward.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>

namespace engine {

// How a tween with several loops runs each next loop: from the start again, or back and forth.
enum class LoopType { Restart, Yoyo };

// The timeline under every tween, sequence and delayed call: delay, duration, loops, ease, callbacks and
// the play state, kept as plain fields for the handles, sequences and tests that read them. Subclasses
// capture their start values in startup() and show a point of one loop in render(). Game code holds a Tween
// handle instead; the TweenManager advances the standalone ones each frame and a sequence advances the ones
// nested in it.
//
// A tween can be bound to a target (the transform it moves, or any object given to setTarget()). Once the
// target is deleted or its game object is being destroyed, the tween ends silently: no render and no
// callback runs again.
class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    using Callback = std::function<void()>;

    // A timeline of duration seconds that shows nothing: a delayed call or an interval.
    explicit TweenCore(float duration);
    virtual ~TweenCore();
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Time from the start (delay included) to the end of the last loop; for endless loops one loop.
    double totalLength() const;
    // Whether the root of this timeline still runs and every target it animates is alive.
    bool running() const;
    // The target itself, or (for a game object) its transform or one of its components.
    virtual bool matchesTarget(const Object* target) const;
    virtual bool targetsAlive() const;

    // Moves the timeline to total seconds from its start, showing that point and calling the callbacks
    // passed on the way (forward only). Used by the manager and by sequences.
    void goTo(double total);
    // Frame step of a standalone tween.
    void advance(float deltaTime);
    // Jumps to the end with every callback on the way; endless loops are left alone.
    void complete();
    // Back to the start with the delay to run again; plays.
    void restart();
    void kill();
    // Swaps the end value in as the start and shows it; false for tweens without a single value.
    virtual bool applyFrom() { return false; }

    // Settings; change them before the tween starts.
    float duration = 0.0f;
    float delay = 0.0f;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    bool relative = false;

    Callback onStart;
    Callback onUpdate;
    Callback onStepComplete;
    Callback onComplete;

    // State.
    bool active = true;
    bool playing = true;
    bool started = false;
    bool finished = false;
    int completedLoops = 0;
    double elapsed = 0.0;
    // A tween created inside a frame starts counting in the next one.
    long long bornFrame = -1;
    // Set once a sequence holds this tween.
    std::weak_ptr<TweenCore> parent;
    bool nested = false;

    void setTarget(Object* target);
    Object* target() const { return m_target.get(); }
    bool hasTarget() const { return m_hasTarget; }

    // Float time comparisons: frame times add up to slightly less or more than their decimal sum.
    static constexpr double tolerance = 1e-5;

protected:
    // Once, when the tween first gets past its delay.
    virtual void startup() {}
    // Shows time seconds into one loop, in timeline order (0 is the start, duration the end).
    virtual void render(double time);
    // Back to the start of a loop before a restarted loop runs.
    virtual void rewind() { render(0.0); }
    // The eased progress at time seconds into one loop.
    float progress(double time) const;
    // Runs a callback with exceptions logged; false when the tween stopped running meanwhile.
    bool call(const Callback& callback);

private:
    double loopTime(int loop, double position) const;
    int finiteLoops() const;

    Ref<Object> m_target;
    // The game object of the target, whose pending destroy ends the tween too.
    Ref<GameObject> m_owner;
    bool m_hasTarget = false;
    bool m_busy = false;
};

} // namespace engine
