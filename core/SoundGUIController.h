#pragma once

#include "engine/Cloneable.h"
#include "engine/Listeners.h"

namespace Torvik {

// Connects a settings panel to the sound master: when it starts, the Load events tell the panel the
// present values; the panel's controls call the Change handlers, which pass the request on (the kit keeps
// its values) and raise the matching events.
class SoundGUIController : public Cloneable<SoundGUIController> {
public:
    Listeners<float> LoadVolumeEvent;
    Listeners<float> LoadMusicVolumeEvent;
    Listeners<bool> LoadSoundOnEvent;
    Listeners<bool> LoadMusicOnEvent;
    Listeners<float> ChangeVolumeEvent;
    Listeners<float> ChangeMusicVolumeEvent;
    Listeners<bool> SoundOnOffEvent;
    Listeners<bool> MusicOnOffEvent;

    void ChangeVolume(float volume);
    void ChangeMusicVolume(float volume);
    void SoundOnOff(bool on);
    void MusicOnOff(bool on);

protected:
    void start() override;
};

} // namespace Torvik
