#include "slotkit/StartMusic.h"

#include "slotkit/SoundMaster.h"

namespace Torvik {

void StartMusic::start() {
    if (SoundMaster* sound = SoundMaster::Instance())
        sound->SetMusicAndPlay(startClip);
}

} // namespace Torvik
