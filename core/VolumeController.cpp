/*
 * Copies the sound master's two volumes to the sliders once, at start, and from then on forwards
 * moves of the touch sliders to it. Any slider may be unset. Without a sound master at start, no
 * slider is filled and no listener is added.
 */
#include "core/VolumeController.h"

#include "core/PSlider.h"
#include "core/SoundMaster.h"
#include "engine/FieldList.h"
#include "engine/Slider.h"

namespace Torvik {

void VolumeController::start() {
    SoundMaster* sound = SoundMaster::Instance();
    if (!sound)
        return;
    if (PSlider* s = volumeSlider.get())
        s->SetValueWithoutNotify(sound->Volume());
    if (PSlider* s = musicSlider.get())
        s->SetValueWithoutNotify(sound->VolumeMusic());
    if (Slider* s = volumeTouchSlider.get()) {
        s->setValueWithoutNotify(sound->Volume());
        // Looks the sound master up at each move instead of keeping the pointer from start, so a
        // move after it has gone is ignored.
        s->onValueChanged.addListener([](float volume) {
            if (SoundMaster* master = SoundMaster::Instance())
                master->SetVolume(volume);
        });
    }
    if (Slider* s = musicVolumeTouchSlider.get()) {
        s->setValueWithoutNotify(sound->VolumeMusic());
        s->onValueChanged.addListener([](float volume) {
            if (SoundMaster* master = SoundMaster::Instance())
                master->SetVolumeMusic(volume);
        });
    }
}

void VolumeController::declareFields(FieldList& fields) {
    fields.ref("volumeSlider", volumeSlider);
    fields.ref("musicSlider", musicSlider);
    fields.ref("volumeTouchSlider", volumeTouchSlider);
    fields.ref("musicVolumeTouchSlider", musicVolumeTouchSlider);
}

} // namespace Torvik
