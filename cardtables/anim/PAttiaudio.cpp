/*
 * Switches an audio source on or off from the stored setting, each time the component is enabled
 * or follow() is called.
 */
#include "cardtables/anim/PAttiaudio.h"

#include "core/config/Configuration.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/FieldList.h"

namespace cardtables {

void PAttiaudio::follow() {
    // Any value other than exactly "on" disables the source.
    if (source)
        source->setEnabled(core::Configuration::getSound() == QLatin1String("on"));
}

void PAttiaudio::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("source", source);
}

} // namespace cardtables
