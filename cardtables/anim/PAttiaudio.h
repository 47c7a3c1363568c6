#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

namespace engine {
class AudioSource;
}

namespace cardtables {

// A sound switch: its sound player plays only while the stored "sound" setting is "on".
class PAttiaudio : public engine::Cloneable<PAttiaudio> {
public:
    // Follows the stored setting again (after the player flips the sound switch).
    void follow();

    engine::Ref<engine::AudioSource> source;

protected:
    void declareFields(engine::FieldList& fields) override;
    void onEnable() override { follow(); }
};

} // namespace cardtables
