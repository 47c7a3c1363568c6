#pragma once

#include "engine/scene/Cloneable.h"

namespace slots {

// The instant slot's sounds; only the button click is played.
class SlotAudioManager : public engine::Cloneable<SlotAudioManager> {
public:
    void PlayButtonClickAudio();
};

} // namespace slots
