/*
 * Connects a settings panel to the sound master in both directions. start() first copies the
 * master's current values into the controls, then binds the controls, then subscribes to the
 * master's events. A user's change travels from the control through ask() to the master, and the
 * master's change event brings the new value back to the controls. Values shown this way are set
 * without notifying, so they don't travel round again.
 */
#include "slotkit/VolumeController.h"

#include "engine/scene/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "slotkit/PSlider.h"
#include "slotkit/SoundMaster.h"

#include <algorithm>

namespace slotkit {

namespace {

// Looks the sound master up at each request, so the control listeners hold no pointer to it. With
// no instance the request is dropped.
template <class Request> void ask(Request request) {
    if (SoundMaster* master = SoundMaster::instance())
        request(*master);
}

// Keeps a step inside 0 to 1: 0.95 plus 0.1 gives 1, and 0.05 minus 0.1 gives 0.
float stepped(float volume, float by) {
    return std::clamp(volume + by, 0.0f, 1.0f);
}

} // namespace

// Without a sound master nothing is shown or bound, and the controls stay as the scene set them
// up.
void VolumeController::start() {
    SoundMaster* sound = SoundMaster::instance();
    if (!sound)
        return;
    showVolume(sound->volume());
    showMusicVolume(sound->volumeMusic());
    if (soundToggle)
        soundToggle->setIsOnWithoutNotify(sound->soundOn());
    if (musicToggle)
        musicToggle->setIsOnWithoutNotify(sound->musicOn());
    bindControls();
    followEvents(*sound);
}

void VolumeController::bindControls() {
    if (engine::Slider* s = volumeTouchSlider.get())
        s->onValueChanged.addListener(
            [](float volume) { ask([volume](SoundMaster& m) { m.setVolume(volume); }); });
    if (engine::Slider* s = musicVolumeTouchSlider.get())
        s->onValueChanged.addListener(
            [](float volume) { ask([volume](SoundMaster& m) { m.setVolumeMusic(volume); }); });
    // The step is added to the volume read at the moment of the click, not at binding time, so
    // changes made elsewhere count. by and music are captured by value because the listener
    // outlives this call.
    const auto step = [](engine::Ref<engine::Button>& button, float by, bool music) {
        if (engine::Button* b = button.get())
            b->onClick.addListener([by, music] {
                ask([by, music](SoundMaster& m) {
                    if (music)
                        m.setVolumeMusic(stepped(m.volumeMusic(), by));
                    else
                        m.setVolume(stepped(m.volume(), by));
                });
            });
    };
    step(volumePlusButton, volumeStep, false);
    step(volumeMinusButton, -volumeStep, false);
    step(musicPlusButton, volumeStep, true);
    step(musicMinusButton, -volumeStep, true);
    if (engine::Toggle* t = soundToggle.get())
        t->onValueChanged.addListener([](bool on) { ask([on](SoundMaster& m) { m.setSound(on); }); });
    if (engine::Toggle* t = musicToggle.get())
        t->onValueChanged.addListener([](bool on) { ask([on](SoundMaster& m) { m.setMusic(on); }); });
}

// The listeners sit in the sound master's events rather than in the panel, so each holds a
// reference and tests it before touching the panel. The toggles are tested at event time as well.
void VolumeController::followEvents(SoundMaster& sound) {
    const engine::Ref<VolumeController> self(this);
    sound.changeVolumeEvent.addListener([self](float volume) {
        if (self)
            self->showVolume(volume);
    });
    sound.changeVolumeMusicEvent.addListener([self](float volume) {
        if (self)
            self->showMusicVolume(volume);
    });
    sound.changeSoundOnEvent.addListener([self](bool on) {
        if (self && self->soundToggle)
            self->soundToggle->setIsOnWithoutNotify(on);
    });
    sound.changeMusicOnEvent.addListener([self](bool on) {
        if (self && self->musicToggle)
            self->musicToggle->setIsOnWithoutNotify(on);
    });
}

// Moves both sliders, whichever control caused the change. A notifying set on the touch slider
// would run its listener and ask the master for the same volume again.
void VolumeController::showVolume(float volume) {
    if (PSlider* s = volumeSlider.get())
        s->setValueWithoutNotify(volume);
    if (engine::Slider* s = volumeTouchSlider.get())
        s->setValueWithoutNotify(volume);
}

void VolumeController::showMusicVolume(float volume) {
    if (PSlider* s = musicSlider.get())
        s->setValueWithoutNotify(volume);
    if (engine::Slider* s = musicVolumeTouchSlider.get())
        s->setValueWithoutNotify(volume);
}

void VolumeController::declareFields(engine::FieldList& fields) {
    fields.ref("volumeSlider", volumeSlider);
    fields.ref("musicSlider", musicSlider);
    fields.ref("volumeTouchSlider", volumeTouchSlider);
    fields.ref("musicVolumeTouchSlider", musicVolumeTouchSlider);
    fields.ref("volumePlusButton", volumePlusButton);
    fields.ref("volumeMinusButton", volumeMinusButton);
    fields.ref("musicPlusButton", musicPlusButton);
    fields.ref("musicMinusButton", musicMinusButton);
    fields.ref("soundToggle", soundToggle);
    fields.ref("musicToggle", musicToggle);
}

} // namespace slotkit
