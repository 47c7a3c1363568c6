#pragma once

#include "engine/AudioClip.h"
#include "engine/Cloneable.h"

namespace Torvik {

// A button's sound: PlayClip() plays the clip after delay seconds.
class PlaySound : public Cloneable<PlaySound> {
public:
    AudioClip clip;
    float delay = 0.0f;

    void PlayClip() const;
};

} // namespace Torvik
