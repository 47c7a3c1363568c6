/*
 * Asks the SoundMaster for startClip, or does nothing when there is none.
 */
#include "slotkit/StartSound.h"

#include "slotkit/SoundMaster.h"

namespace slotkit {

void StartSound::start() {
    if (SoundMaster* sound = SoundMaster::instance())
        sound->playClip(delay, startClip);
}

} // namespace slotkit
