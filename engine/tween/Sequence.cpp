/*
 * Builds a timeline through a handle whose calls chain. Each call asks sequence() for the core and
 * changes nothing when that is null: for an empty handle, or once the sequence has started, ended
 * or been nested. The handle chooses the time, and the core does the placing.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/SequenceCore.h"

namespace engine {

Sequence::Sequence(std::shared_ptr<SequenceCore> core) : Tween(std::move(core)) {}

SequenceCore* Sequence::sequence(const char* what) {
    TweenCore* core = settable(what);
    return core ? static_cast<SequenceCore*>(core) : nullptr;
}

// After appended tweens of 2 and 3 seconds the next one starts at 5.
Sequence& Sequence::append(const Tween& tween) {
    if (SequenceCore* core = sequence("append"))
        core->insert(core->endTime(), tween.core());
    return *this;
}

// An interval counts as the last item too, so a join after it starts together with the pause.
Sequence& Sequence::join(const Tween& tween) {
    if (SequenceCore* core = sequence("join"))
        core->insert(core->lastStart(), tween.core());
    return *this;
}

Sequence& Sequence::insert(float at, const Tween& tween) {
    if (SequenceCore* core = sequence("insert"))
        core->insert(at, tween.core());
    return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
    if (SequenceCore* core = sequence("appendInterval"))
        core->appendInterval(seconds);
    return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> callback) {
    if (SequenceCore* core = sequence("appendCallback"))
        core->insertCallback(core->endTime(), std::move(callback));
    return *this;
}

Sequence& Sequence::insertCallback(float at, std::function<void()> callback) {
    if (SequenceCore* core = sequence("insertCallback"))
        core->insertCallback(at, std::move(callback));
    return *this;
}

} // namespace engine
