/*
 * Passes sound settings between a panel's listeners and the SoundMaster. Without a master the Load
 * events stay silent, but the change events are still raised.
 */
#include "core/SoundGUIController.h"

#include "core/SoundMaster.h"

namespace Torvik {

void SoundGUIController::start() {
    SoundMaster* sound = SoundMaster::Instance();
    if (!sound)
        return;
    // These are the stored values only if the master's start() has run; before that they are its
    // defaults.
    LoadVolumeEvent.invoke(sound->Volume());
    LoadMusicVolumeEvent.invoke(sound->VolumeMusic());
    LoadSoundOnEvent.invoke(sound->SoundOn());
    LoadMusicOnEvent.invoke(sound->MusicOn());
}

void SoundGUIController::ChangeVolume(float volume) {
    if (SoundMaster* sound = SoundMaster::Instance())
        sound->SetVolume(volume);
    // Listeners get the requested value, not the master's: a request for 0.3 reports 0.3 even
    // while Volume() stays 1.
    ChangeVolumeEvent.invoke(volume);
}

void SoundGUIController::ChangeMusicVolume(float volume) {
    if (SoundMaster* sound = SoundMaster::Instance())
        sound->SetVolumeMusic(volume);
    ChangeMusicVolumeEvent.invoke(volume);
}

void SoundGUIController::SoundOnOff(bool on) {
    if (SoundMaster* sound = SoundMaster::Instance())
        sound->SetSound(on);
    SoundOnOffEvent.invoke(on);
}

void SoundGUIController::MusicOnOff(bool on) {
    if (SoundMaster* sound = SoundMaster::Instance())
        sound->SetMusic(on);
    MusicOnOffEvent.invoke(on);
}

} // namespace Torvik
