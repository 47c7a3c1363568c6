/*
 * Turns a running time into delay, loops and callbacks. Frames, complete(), restart() and a parent
 * sequence all move the time through goTo(), which works out the loop and the position in it and
 * then calls the virtual startup(), render() and rewind(). Forward moves step through the finished
 * loops and fire callbacks; backward moves only render. Since a callback may end the tween,
 * running() is asked again after it.
 */
#include "engine/tween/TweenCore.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/GuardedCall.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Loops of an endless tween that end within one frame are shown up to this many; more would only repeat
// the same states (a tween far shorter than a frame).
constexpr int MaxLoopsPerStep = 64;

// Marks a timeline busy for the length of a call, so a callback cannot move it again from inside.
class BusyScope {
public:
    explicit BusyScope(bool& busy) : m_busy(busy) { m_busy = true; }
    // goTo() has many early returns, and the flag is cleared on each of them.
    ~BusyScope() { m_busy = false; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    // Refers into the timeline, which must therefore outlive the scope; advance(), complete() and
    // restart() hold a shared pointer for that.
    bool& m_busy;
};

// A target of another kind has no owner, so only its own deletion ends the tween.
GameObject* ownerOf(Object* target) {
    if (auto* object = dynamic_cast<GameObject*>(target))
        return object;
    if (auto* component = dynamic_cast<Component*>(target))
        return component->gameObject();
    if (auto* transform = dynamic_cast<Transform*>(target))
        return transform->gameObject();
    return nullptr;
}

} // namespace

TweenCore::TweenCore(float duration) : duration(std::max(0.0f, duration)) {}

TweenCore::~TweenCore() = default;

// Endless loops count as one here, which gives a sequence a finite length to place.
int TweenCore::finiteLoops() const {
    return std::max(1, loops);
}

// A delay of 1 and three loops of 2 seconds give 7.
double TweenCore::totalLength() const {
    return double(delay) + double(duration) * finiteLoops();
}

bool TweenCore::running() const {
    // A nested tween lives as long as its sequence, so its own active flag is not asked.
    if (nested) {
        const std::shared_ptr<TweenCore> up = parent.lock();
        return up && up->running();
    }
    return active && targetsAlive();
}

bool TweenCore::targetsAlive() const {
    // Tells a tween that was never bound from one whose target is gone; m_target is null in both
    // cases.
    if (!m_hasTarget)
        return true;
    if (!m_target)
        return false;
    const GameObject* owner = m_owner.get();
    return !owner || !owner->destroyPending();
}

bool TweenCore::matchesTarget(const Object* target) const {
    if (!m_hasTarget || !target || !m_target)
        return false;
    if (m_target.get() == target)
        return true;
    // A game object also matches tweens bound to its transform or one of its components.
    const auto* object = dynamic_cast<const GameObject*>(target);
    return object && m_owner.get() == object;
}

void TweenCore::setTarget(Object* target) {
    m_target = target;
    m_owner = ownerOf(target);
    m_hasTarget = target != nullptr;
}

float TweenCore::progress(double time) const {
    // A tween without length shows its end at once, and the division is avoided.
    if (duration <= 0.0f)
        return 1.0f;
    return easeValue(ease, float(time / duration));
}

double TweenCore::loopTime(int loop, double position) const {
    // Loops count from 0, so the odd ones run back: with a duration of 2, 0.5 into loop 1 shows
    // time 1.5.
    const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
    return backwards ? duration - position : position;
}

void TweenCore::render(double) {}

// The result says whether the caller may go on; an empty callback does not stop it.
bool TweenCore::call(const Callback& callback) {
    if (!running())
        return false;
    if (callback)
        guardedCall("tween callback", m_owner.get(), callback);
    return running();
}

void TweenCore::goTo(double total) {
    if (m_busy)
        return;
    BusyScope busy(m_busy);
    const double previous = elapsed;
    elapsed = std::max(0.0, total);
    const bool forward = elapsed >= previous;
    if (elapsed + tolerance < delay) {
        // During the delay there is nothing to show, unless the tween was brought back from a
        // later time; then its first state is put back.
        if (started && !forward) {
            completedLoops = 0;
            finished = false;
            render(loopTime(0, 0.0));
        }
        return;
    }
    if (!started) {
        // Set before startup() and onStart, so settings are refused from here on. It is not
        // cleared by a restart, which therefore replays the values read the first time.
        started = true;
        startup();
        if (!call(onStart))
            return;
    }

    // Where the new time falls: which loop, how far into it, and whether it is the very end.
    const double local = std::max(0.0, elapsed - delay);
    // An endless tween without length would never get through its loops, so it is treated as
    // finite and ends after one.
    const bool endless = loops < 0 && duration > 0.0f;
    int loop = 0;
    double position = 0.0;
    bool atEnd = false;
    if (duration <= 0.0f || (!endless && local + tolerance >= double(duration) * finiteLoops())) {
        atEnd = true;
        loop = finiteLoops() - 1;
        position = duration;
    } else {
        // With a duration of 2 and local at 5, this is loop 2 at position 1. The tolerance lets a
        // time just short of a boundary count as past it, and the clamp lifts the slightly
        // negative position to 0.
        loop = int(std::floor((local + tolerance) / duration));
        position = std::clamp(local - loop * double(duration), 0.0, double(duration));
    }
    const int loopsDone = atEnd ? finiteLoops() : loop;

    if (!forward) {
        completedLoops = loopsDone;
        finished = atEnd;
        render(loopTime(loop, position));
        return;
    }
    // The end was reached before, so its callbacks must not fire again.
    if (atEnd && finished)
        return;
    // If 1000 loops pass in one step, the count jumps to 936 and the last 64 are played; the
    // skipped ones call no onStepComplete.
    completedLoops = std::max(completedLoops, loopsDone - MaxLoopsPerStep);
    while (completedLoops < loopsDone) {
        // Each finished loop is shown at its end, so a long frame does not skip the waypoints or
        // nested callbacks in it.
        render(loopTime(completedLoops, duration));
        ++completedLoops;
        // The last loop's step callback waits until after onUpdate, below.
        if (atEnd && completedLoops == loopsDone)
            break;
        if (!call(onStepComplete))
            return;
        // A yoyo loop goes on from where the last one ended, so it needs no rewind.
        if (loopType == LoopType::Restart)
            rewind();
    }
    if (!atEnd)
        render(loopTime(loop, position));
    if (!call(onUpdate))
        return;
    if (atEnd) {
        // Set before the last callbacks, so isComplete() is already true inside them.
        finished = true;
        if (!call(onStepComplete))
            return;
        call(onComplete);
    }
}

void TweenCore::advance(float deltaTime) {
    if (!active || nested)
        return;
    // Comes before the test for playing, so a paused tween also ends when its target goes.
    if (!targetsAlive()) {
        kill();
        return;
    }
    if (!playing)
        return;
    // A callback may drop the last handle, and active is still read and written after goTo().
    const std::shared_ptr<TweenCore> keep = shared_from_this();
    goTo(elapsed + deltaTime);
    if (finished)
        active = false;
}

void TweenCore::complete() {
    // Endless loops have no end to jump to, and a call from inside one of the tween's own
    // callbacks is ignored.
    if (!active || nested || m_busy || (loops < 0 && duration > 0.0f))
        return;
    if (!targetsAlive()) {
        kill();
        return;
    }
    const std::shared_ptr<TweenCore> keep = shared_from_this();
    goTo(totalLength());
    active = false;
}

void TweenCore::restart() {
    if (!active || nested || m_busy)
        return;
    if (!targetsAlive()) {
        kill();
        return;
    }
    const std::shared_ptr<TweenCore> keep = shared_from_this();
    if (started) {
        goTo(0.0);
        // Prepares a new run as between loops, for example so that a sequence's callbacks at 0
        // fire again.
        rewind();
    }
    elapsed = 0.0;
    completedLoops = 0;
    finished = false;
    playing = true;
}

void TweenCore::kill() {
    // No callback is called; a goTo() under way stops at its next running() check.
    active = false;
}

} // namespace engine
