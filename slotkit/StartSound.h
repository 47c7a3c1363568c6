#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Cloneable.h"

namespace slotkit {

// Plays its clip delay seconds after it starts.
class StartSound : public engine::Cloneable<StartSound> {
public:
    engine::AudioClip startClip;
    float delay = 0.0f;

protected:
    void start() override;
};

} // namespace slotkit
