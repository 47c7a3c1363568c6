#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Cloneable.h"

namespace slotkit {

// Makes its clip the scene's music when it starts.
class StartMusic : public engine::Cloneable<StartMusic> {
public:
    engine::AudioClip startClip;

protected:
    void start() override;
};

} // namespace slotkit
