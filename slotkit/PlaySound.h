#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Cloneable.h"

namespace slotkit {

// A button's sound: playClip() plays the clip after delay seconds.
class PlaySound : public engine::Cloneable<PlaySound> {
public:
    engine::AudioClip clip;
    float delay = 0.0f;

    void playClip() const;
};

} // namespace slotkit
