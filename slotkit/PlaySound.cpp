/*
 * Hands the clip and its delay to the SoundMaster; without one, nothing is played.
 */
#include "slotkit/PlaySound.h"

#include "slotkit/SoundMaster.h"

namespace slotkit {

void PlaySound::playClip() const {
    if (SoundMaster* sound = SoundMaster::instance())
        sound->playClip(delay, clip);
}

} // namespace slotkit
