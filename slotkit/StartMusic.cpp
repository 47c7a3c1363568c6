/*
 * Hands startClip to the SoundMaster, or does nothing when there is none.
 */
#include "slotkit/StartMusic.h"

#include "slotkit/SoundMaster.h"

namespace slotkit {

void StartMusic::start() {
    if (SoundMaster* sound = SoundMaster::instance())
        sound->setMusicAndPlay(startClip);
}

} // namespace slotkit
