#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
class Slider;
class Toggle;
} // namespace engine

namespace slotkit {

class PSlider;
class SoundMaster;

// A kit settings panel's sound controls: progress and touch sliders for the two volumes, plus and minus
// buttons that step them, and sound and music toggles. Every control asks the sound master for the change
// and every control follows the sound master's change events, so the panel always shows the kit's values.
class VolumeController : public engine::Cloneable<VolumeController> {
public:
    // One press of a plus or minus button.
    static constexpr float volumeStep = 0.1f;

    engine::Ref<PSlider> volumeSlider;
    engine::Ref<PSlider> musicSlider;
    engine::Ref<engine::Slider> volumeTouchSlider;
    engine::Ref<engine::Slider> musicVolumeTouchSlider;
    engine::Ref<engine::Button> volumePlusButton;
    engine::Ref<engine::Button> volumeMinusButton;
    engine::Ref<engine::Button> musicPlusButton;
    engine::Ref<engine::Button> musicMinusButton;
    engine::Ref<engine::Toggle> soundToggle;
    engine::Ref<engine::Toggle> musicToggle;

protected:
    void declareFields(engine::FieldList& fields) override;
    void start() override;

private:
    void bindControls();
    void followEvents(SoundMaster& sound);
    void showVolume(float volume);
    void showMusicVolume(float volume);
};

} // namespace slotkit
