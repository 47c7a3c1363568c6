/*
 * Leaves the delay to the sound master; without one, nothing plays.
 */
#include "core/StartSound.h"

#include "core/SoundMaster.h"

namespace Torvik {

void StartSound::start() {
    if (SoundMaster* sound = SoundMaster::Instance())
        sound->PlayClip(delay, startClip);
}

} // namespace Torvik
