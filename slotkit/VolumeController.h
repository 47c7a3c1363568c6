#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

namespace engine {
class Slider;
}

namespace slotkit {

class PSlider;

// Shows the sound master's volumes on progress and touch sliders; moving a touch slider asks the sound
// master to change the volume, which the kit does not allow.
class VolumeController : public engine::Cloneable<VolumeController> {
public:
    engine::Ref<PSlider> volumeSlider;
    engine::Ref<PSlider> musicSlider;
    engine::Ref<engine::Slider> volumeTouchSlider;
    engine::Ref<engine::Slider> musicVolumeTouchSlider;

protected:
    void declareFields(engine::FieldList& fields) override;
    void start() override;
};

} // namespace slotkit
