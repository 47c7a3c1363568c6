#pragma once

#include "engine/tween/TweenCore.h"

#include <memory>
#include <vector>

namespace engine {

// The timeline of a sequence: nested tweens and callbacks placed at times. Moving forward, every nested
// tween that has been reached is brought to its own time in the order of the placements (earlier start
// first, then the order added), so a later tween on the same property starts from where an earlier one
// left it; callbacks fire when passed. Moving back (yoyo loops, restarts) the tweens are brought back in
// reverse order and callbacks stay silent. A nested tween keeps its own ease, delay and loops (endless
// loops count as one) and runs on the sequence's time, scaled or not.
class SequenceCore : public TweenCore {
public:
    SequenceCore();

    // False (with a warning) when the tween cannot be nested: empty, killed, started or already nested.
    bool insert(double at, const std::shared_ptr<TweenCore>& tween);
    void insertCallback(double at, Callback callback);
    // A pause of seconds at the end.
    void appendInterval(double seconds);

    // Where append() places the next item, and where join() places one (the last item's start).
    double endTime() const { return duration; }
    double lastStart() const { return m_lastStart; }

    bool matchesTarget(const Object* target) const override;
    bool targetsAlive() const override;

protected:
    void render(double time) override;
    void rewind() override;

private:
    struct Item {
        double start = 0.0;
        std::shared_ptr<TweenCore> tween;
        Callback callback;
    };

    void place(Item item);

    std::vector<Item> m_items;
    double m_lastStart = 0.0;
    // The last time shown; below zero before the first render, so callbacks at 0 fire.
    double m_shown = -1.0;
};

} // namespace engine
