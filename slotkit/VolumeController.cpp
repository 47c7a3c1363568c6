#include "slotkit/VolumeController.h"

#include "engine/scene/FieldList.h"
#include "engine/ui/Slider.h"
#include "slotkit/PSlider.h"
#include "slotkit/SoundMaster.h"

namespace slotkit {

void VolumeController::start() {
    SoundMaster* sound = SoundMaster::instance();
    if (!sound)
        return;
    if (PSlider* s = volumeSlider.get())
        s->setValueWithoutNotify(sound->volume());
    if (PSlider* s = musicSlider.get())
        s->setValueWithoutNotify(sound->volumeMusic());
    if (engine::Slider* s = volumeTouchSlider.get()) {
        s->setValueWithoutNotify(sound->volume());
        s->onValueChanged.addListener([](float volume) {
            if (SoundMaster* master = SoundMaster::instance())
                master->setVolume(volume);
        });
    }
    if (engine::Slider* s = musicVolumeTouchSlider.get()) {
        s->setValueWithoutNotify(sound->volumeMusic());
        s->onValueChanged.addListener([](float volume) {
            if (SoundMaster* master = SoundMaster::instance())
                master->setVolumeMusic(volume);
        });
    }
}

void VolumeController::declareFields(engine::FieldList& fields) {
    fields.ref("volumeSlider", volumeSlider);
    fields.ref("musicSlider", musicSlider);
    fields.ref("volumeTouchSlider", volumeTouchSlider);
    fields.ref("musicVolumeTouchSlider", musicVolumeTouchSlider);
}

} // namespace slotkit
