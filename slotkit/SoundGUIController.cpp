/*
 * Relays between a settings panel's events and the sound master, looking the master up on each
 * call instead of holding it.
 */
#include "slotkit/SoundGUIController.h"

#include "slotkit/SoundMaster.h"

namespace slotkit {

void SoundGUIController::start() {
    SoundMaster* sound = SoundMaster::instance();
    // Without a master the load events stay silent and the panel keeps whatever it shows.
    if (!sound)
        return;
    loadVolumeEvent.invoke(sound->volume());
    loadMusicVolumeEvent.invoke(sound->volumeMusic());
    loadSoundOnEvent.invoke(sound->soundOn());
    loadMusicOnEvent.invoke(sound->musicOn());
}

void SoundGUIController::changeVolume(float volume) {
    if (SoundMaster* sound = SoundMaster::instance())
        sound->setVolume(volume);
    // Raised even without a master, and with the requested value rather than one read back from
    // it.
    changeVolumeEvent.invoke(volume);
}

void SoundGUIController::changeMusicVolume(float volume) {
    if (SoundMaster* sound = SoundMaster::instance())
        sound->setVolumeMusic(volume);
    changeMusicVolumeEvent.invoke(volume);
}

void SoundGUIController::soundOnOff(bool on) {
    if (SoundMaster* sound = SoundMaster::instance())
        sound->setSound(on);
    soundOnOffEvent.invoke(on);
}

void SoundGUIController::musicOnOff(bool on) {
    if (SoundMaster* sound = SoundMaster::instance())
        sound->setMusic(on);
    musicOnOffEvent.invoke(on);
}

} // namespace slotkit
