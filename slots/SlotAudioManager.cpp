/*
 * Forwards the button click to the shared audio manager, if there is one.
 */
#include "slots/SlotAudioManager.h"

#include "core/audio/AudioManager.h"

namespace slots {

void SlotAudioManager::PlayButtonClickAudio() {
    if (core::AudioManager* audio = core::AudioManager::instance())
        audio->buttonClick();
}

} // namespace slots
