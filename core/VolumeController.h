#pragma once

#include "engine/Cloneable.h"
#include "engine/Ref.h"

class Slider;

namespace Torvik {

class PSlider;

// Shows the sound master's volumes on progress and touch sliders; moving a touch slider asks the sound
// master to change the volume, which the kit does not allow.
class VolumeController : public Cloneable<VolumeController> {
public:
    Ref<PSlider> volumeSlider;
    Ref<PSlider> musicSlider;
    Ref<Slider> volumeTouchSlider;
    Ref<Slider> musicVolumeTouchSlider;

protected:
    void declareFields(FieldList& fields) override;
    void start() override;
};

} // namespace Torvik
