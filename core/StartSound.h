#pragma once

#include "engine/AudioClip.h"
#include "engine/Cloneable.h"

namespace Torvik {

// Plays its clip delay seconds after it starts.
class StartSound : public Cloneable<StartSound> {
public:
    AudioClip startClip;
    float delay = 0.0f;

protected:
    void start() override;
};

} // namespace Torvik
