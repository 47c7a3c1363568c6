/*
 * Hands the clip and delay to the SoundMaster; without one nothing plays.
 */
#include "core/PlaySound.h"

#include "core/SoundMaster.h"

namespace Torvik {

void PlaySound::PlayClip() const {
    if (SoundMaster* sound = SoundMaster::Instance())
        sound->PlayClip(delay, clip);
}

} // namespace Torvik
