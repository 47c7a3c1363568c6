#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Listeners.h"

namespace slotkit {

// Connects a settings panel to the sound master: when it starts, the Load events tell the panel the
// present values; the panel's controls call the Change handlers, which pass the request on (the kit keeps
// its values) and raise the matching events.
class SoundGUIController : public engine::Cloneable<SoundGUIController> {
public:
    engine::Listeners<float> loadVolumeEvent;
    engine::Listeners<float> loadMusicVolumeEvent;
    engine::Listeners<bool> loadSoundOnEvent;
    engine::Listeners<bool> loadMusicOnEvent;
    engine::Listeners<float> changeVolumeEvent;
    engine::Listeners<float> changeMusicVolumeEvent;
    engine::Listeners<bool> soundOnOffEvent;
    engine::Listeners<bool> musicOnOffEvent;

    void changeVolume(float volume);
    void changeMusicVolume(float volume);
    void soundOnOff(bool on);
    void musicOnOff(bool on);

protected:
    void start() override;
};

} // namespace slotkit
