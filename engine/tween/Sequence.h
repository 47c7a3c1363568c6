#pragma once

#include "engine/tween/Tween.h"

#include <functional>

namespace engine {

class SequenceCore;

// A tween made of tweens, intervals and callbacks on one timeline (see SequenceCore.h), made by
// Tweens::sequence(). Build it in the frame it was made; a tween given to it must not have started and
// then belongs to the sequence (it is no longer run, killed or paused by itself). The sequence as a whole
// takes every Tween setting and control: delay, loops, ease over its whole time, callbacks, kill, pause.
//
//     Sequence turn = Tweens::sequence();
//     turn.append(Tweens::rotate(wheel, {0, 0, 720}, 2.0f, RotateMode::FullTurns).setEase(Ease::Linear))
//         .append(Tweens::rotate(wheel, {0, 0, -stop}, 2.0f).setEase(Ease::OutQuart))
//         .onComplete([this] { showWin(); });
class Sequence : public Tween {
public:
    Sequence() = default;

    // After everything placed so far.
    Sequence& append(const Tween& tween);
    // At the start of the item placed last, running alongside it.
    Sequence& join(const Tween& tween);
    // At seconds from the sequence's start.
    Sequence& insert(float at, const Tween& tween);
    // A pause of seconds after everything placed so far.
    Sequence& appendInterval(float seconds);
    Sequence& appendCallback(std::function<void()> callback);
    Sequence& insertCallback(float at, std::function<void()> callback);

private:
    friend class Tweens;
    explicit Sequence(std::shared_ptr<SequenceCore> core);
    SequenceCore* sequence(const char* what);
};

} // namespace engine
