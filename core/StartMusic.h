#pragma once

#include "engine/AudioClip.h"
#include "engine/Cloneable.h"

namespace Torvik {

// Makes its clip the scene's music when it starts.
class StartMusic : public Cloneable<StartMusic> {
public:
    AudioClip startClip;

protected:
    void start() override;
};

} // namespace Torvik
