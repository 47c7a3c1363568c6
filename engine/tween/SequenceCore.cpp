/*
 * Keeps tweens and callbacks sorted by start time and plays them from one clock. New items go
 * through place(), which also stretches the duration; render() turns the sequence's time into each
 * nested tween's own time and moves it with goTo(). The last time shown tells forward from
 * backward and which callbacks are still ahead.
 */
#include "engine/tween/SequenceCore.h"

#include "engine/Log.h"

#include <algorithm>

namespace engine {

SequenceCore::SequenceCore() : TweenCore(0.0f) {
    ease = Ease::Linear;
}

bool SequenceCore::insert(double at, const std::shared_ptr<TweenCore>& tween) {
    if (!tween || !tween->active || tween->started || tween->nested || tween.get() == this) {
        qCWarning(lcEngine)
            << "a tween that is empty, killed, started or already nested cannot join a sequence";
        return false;
    }
    if (tween->loops < 0)
        qCWarning(lcEngine) << "endless loops run once inside a sequence";
    tween->nested = true;
    // shared_from_this() needs the sequence to be owned by a shared pointer already.
    tween->parent = shared_from_this();
    place({std::max(0.0, at), tween, {}});
    return true;
}

void SequenceCore::insertCallback(double at, Callback callback) {
    place({std::max(0.0, at), nullptr, std::move(callback)});
}

void SequenceCore::appendInterval(double seconds) {
    m_lastStart = duration;
    duration = float(duration + std::max(0.0, seconds));
}

void SequenceCore::place(Item item) {
    // Measured once, here: insert() has already marked the tween nested, so its handle refuses
    // later changes of delay or loops.
    const double end = item.start + (item.tween ? item.tween->totalLength() : 0.0);
    m_lastStart = item.start;
    duration = std::max(duration, float(end));
    // An equal start goes after those already there, which keeps the order of adding.
    auto after = std::upper_bound(m_items.begin(), m_items.end(), item.start,
                                  [](double start, const Item& other) { return start < other.start; });
    m_items.insert(after, std::move(item));
}

bool SequenceCore::matchesTarget(const Object* target) const {
    if (TweenCore::matchesTarget(target))
        return true;
    return std::any_of(m_items.begin(), m_items.end(), [target](const Item& item) {
        return item.tween && item.tween->matchesTarget(target);
    });
}

// One lost target ends the whole sequence, including its tweens on other targets.
bool SequenceCore::targetsAlive() const {
    if (!TweenCore::targetsAlive())
        return false;
    return std::all_of(m_items.begin(), m_items.end(),
                       [](const Item& item) { return !item.tween || item.tween->targetsAlive(); });
}

void SequenceCore::render(double time) {
    const double t = double(progress(time)) * duration;
    const double shown = m_shown;
    m_shown = t;
    if (t >= shown) {
        for (const Item& item : m_items) {
            if (item.start > t + tolerance)
                break;
            if (item.tween) {
                // A tween of length 3 placed at 2 gets 1 when t is 3, and stays at 3 once t passes
                // 5.
                const double local = std::clamp(t - item.start, 0.0, item.tween->totalLength());
                // A first visit must go through even at time 0, so the tween reads its start
                // value. Afterwards a tween at rest is skipped, or it would overwrite a later one
                // on the same property.
                if (!item.tween->started || local != item.tween->elapsed)
                    item.tween->goTo(local);
            } else if (item.start > shown && !call(item.callback)) {
                return;
            }
            if (!running())
                return;
        }
        return;
    }
    // Of two tweens on one property, the earlier holds the older value, so it has to write last.
    for (auto it = m_items.rbegin(); it != m_items.rend(); ++it) {
        if (!it->tween || !it->tween->started)
            continue;
        const double local = std::clamp(t - it->start, 0.0, it->tween->totalLength());
        if (local != it->tween->elapsed)
            it->tween->goTo(local);
    }
}

void SequenceCore::rewind() {
    render(0.0);
    // Below zero again, so callbacks at 0 fire in the next loop.
    m_shown = -1.0;
}

} // namespace engine
