/*
 * Hands the clip to the sound master at start; without one, nothing plays.
 */
#include "core/StartMusic.h"

#include "core/SoundMaster.h"

namespace Torvik {

void StartMusic::start() {
    if (SoundMaster* sound = SoundMaster::Instance())
        sound->SetMusicAndPlay(startClip);
}

} // namespace Torvik
