/*
 * Passes settings and controls from a copyable handle to a shared timeline. Settings go through
 * settable(), which gives null once the tween has started, ended or been nested; callbacks skip
 * that check and can be replaced later. A nested tween ignores the controls, since its sequence
 * drives it. On an empty handle the calls do nothing and the getters return defaults.
 */
#include "engine/tween/Tween.h"

#include "engine/Log.h"
#include "engine/tween/PathTween.h"

namespace engine {

// An ended tween is refused without a warning. The pointer is borrowed from the handle, so it is
// for use within the call.
TweenCore* Tween::settable(const char* what) {
    if (!m_core || !m_core->active)
        return nullptr;
    if (m_core->started || m_core->nested) {
        qCWarning(lcEngine) << "tween setting" << what
                            << "ignored: the tween has started or is in a sequence";
        return nullptr;
    }
    return m_core.get();
}

Tween& Tween::setEase(Ease ease) {
    if (TweenCore* core = settable("ease"))
        core->ease = ease;
    return *this;
}

Tween& Tween::setDelay(float seconds) {
    if (TweenCore* core = settable("delay"))
        core->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::setLoops(int loops, LoopType type) {
    if (TweenCore* core = settable("loops")) {
        // Any negative count is stored as -1, and 0 becomes 1.
        core->loops = loops < 0 ? -1 : std::max(1, loops);
        core->loopType = type;
    }
    return *this;
}

Tween& Tween::setUnscaled(bool unscaled) {
    if (TweenCore* core = settable("unscaled"))
        core->unscaled = unscaled;
    return *this;
}

Tween& Tween::setRelative(bool relative) {
    // from() reads this flag at once and startup() then leaves the values alone, so it has to be
    // set before from().
    if (TweenCore* core = settable("relative"))
        core->relative = relative;
    return *this;
}

// With 5 present and a given end of 2, the value jumps to 2 and runs to 5; relative, it jumps to 7
// and runs to 5.
Tween& Tween::from() {
    if (TweenCore* core = settable("from")) {
        // Checked first because applyFrom() calls the getter and setter, which may use the target.
        if (!core->targetsAlive())
            core->kill();
        else if (!core->applyFrom())
            qCWarning(lcEngine) << "from() applies to value tweens only";
    }
    return *this;
}

// Null unbinds the tween, which then no longer ends with a target.
Tween& Tween::setTarget(Object* target) {
    if (TweenCore* core = settable("target"))
        core->setTarget(target);
    return *this;
}

Tween& Tween::onStart(std::function<void()> callback) {
    if (m_core)
        m_core->onStart = std::move(callback);
    return *this;
}

Tween& Tween::onUpdate(std::function<void()> callback) {
    if (m_core)
        m_core->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::onStepComplete(std::function<void()> callback) {
    if (m_core)
        m_core->onStepComplete = std::move(callback);
    return *this;
}

Tween& Tween::onComplete(std::function<void()> callback) {
    if (m_core)
        m_core->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::onWaypoint(std::function<void(int index)> callback) {
    // The cast of an empty handle's null gives null, so it falls through both branches without a
    // warning.
    if (auto* path = dynamic_cast<PathTween*>(m_core.get()))
        path->onWaypoint = std::move(callback);
    else if (m_core)
        qCWarning(lcEngine) << "onWaypoint() applies to path tweens only";
    return *this;
}

void Tween::kill(bool complete) {
    if (!m_core || m_core->nested)
        return;
    // A callback run by complete() may drop the other handles; this copy keeps the timeline alive
    // until the end.
    const std::shared_ptr<TweenCore> keep = m_core;
    if (complete)
        keep->complete();
    // Still needed after complete(), which leaves an endless tween running.
    keep->kill();
}

void Tween::complete() {
    if (m_core)
        std::shared_ptr<TweenCore>(m_core)->complete();
}

void Tween::pause() {
    // The timeline stays active; advance() just stops moving its time.
    if (m_core && !m_core->nested)
        m_core->playing = false;
}

void Tween::play() {
    if (m_core && !m_core->nested)
        m_core->playing = true;
}

void Tween::restart() {
    if (m_core)
        std::shared_ptr<TweenCore>(m_core)->restart();
}

bool Tween::isActive() const {
    // Asks running() and not the active flag, so a lost target shows at once, before the next
    // advance() ends the tween.
    return m_core && m_core->running();
}

bool Tween::isPlaying() const {
    if (!isActive())
        return false;
    // Only the outermost timeline is advanced by itself, so its flag decides. The shared pointer
    // keeps each parent alive while root points to it.
    const TweenCore* root = m_core.get();
    std::shared_ptr<TweenCore> up;
    while (root->nested && (up = root->parent.lock()))
        root = up.get();
    return root->playing;
}

bool Tween::isComplete() const {
    // Stays true after the tween has ended, but a nested tween loses it when its sequence moves
    // back.
    return m_core && m_core->finished;
}

float Tween::duration() const {
    // The length of one loop, without the delay; a sequence's grows as items are added.
    return m_core ? m_core->duration : 0.0f;
}

float Tween::delay() const {
    return m_core ? m_core->delay : 0.0f;
}

int Tween::loops() const {
    return m_core ? m_core->loops : 0;
}

LoopType Tween::loopType() const {
    return m_core ? m_core->loopType : LoopType::Restart;
}

Ease Tween::ease() const {
    return m_core ? m_core->ease : Ease::Linear;
}

bool Tween::isUnscaled() const {
    return m_core && m_core->unscaled;
}

double Tween::elapsed() const {
    return m_core ? m_core->elapsed : 0.0;
}

int Tween::completedLoops() const {
    return m_core ? m_core->completedLoops : 0;
}

Object* Tween::target() const {
    return m_core ? m_core->target() : nullptr;
}

} // namespace engine
