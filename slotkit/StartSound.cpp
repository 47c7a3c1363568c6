#include "slotkit/StartSound.h"

#include "slotkit/SoundMaster.h"

namespace Torvik {

void StartSound::start() {
    if (SoundMaster* sound = SoundMaster::Instance())
        sound->PlayClip(delay, startClip);
}

} // namespace Torvik
