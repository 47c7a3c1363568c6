#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Toggle.h"

namespace core {

// A screen's music and sound switches over the stored "music" and "sound" ("on" or the empty text). A flip
// is stored and flushed at once; music starts or stops the background track, sound switched off stops the
// effects that are playing. A missing switch is skipped.
class AudioSwitches {
public:
    // The stored settings on the switches, without notifying their listeners.
    static void show(engine::Toggle* music, engine::Toggle* sound);
    // Shows the stored settings, then stores and applies every flip (setMusic, setSound).
    static void attach(engine::Toggle* music, engine::Toggle* sound);
    // Every flip goes to the owner's handler for as long as the owner lives.
    template <class Owner>
    static void listen(engine::Toggle* music, engine::Toggle* sound, Owner* owner,
                       void (Owner::*onMusic)(bool), void (Owner::*onSound)(bool));

    static void setMusic(bool on);
    static void setSound(bool on);

private:
    template <class Owner>
    static void forward(engine::Toggle* toggle, const engine::Ref<Owner>& owner,
                        void (Owner::*handler)(bool));
};

template <class Owner>
void AudioSwitches::listen(engine::Toggle* music, engine::Toggle* sound, Owner* owner,
                           void (Owner::*onMusic)(bool), void (Owner::*onSound)(bool)) {
    const engine::Ref<Owner> self(owner);
    forward(music, self, onMusic);
    forward(sound, self, onSound);
}

template <class Owner>
void AudioSwitches::forward(engine::Toggle* toggle, const engine::Ref<Owner>& owner,
                            void (Owner::*handler)(bool)) {
    if (!toggle)
        return;
    toggle->onValueChanged.addListener([owner, handler](bool on) {
        if (owner)
            (owner.get()->*handler)(on);
    });
}

} // namespace core
