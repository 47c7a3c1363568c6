/*
 * Draws a seat's countdown from the seconds the table manager holds. update() runs show() first
 * and then, while ischaal is set and obj is bound, writes the label, the slider and the ring from
 * obj->chaaltimer. onDisable() ends the turn and hides all three.
 */
#include "cardtables/teenpatti/TPChaalSlider.h"

#include "cardtables/teenpatti/TPSocketManager.h"
#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "rummy/table/ChaalSlider.h"

#include <algorithm>

namespace cardtables {

float TPChaalSlider::sliderValue(int secondsLeft) const {
    // A total of zero or less cannot be divided by, so the slider reads full.
    if (totalTime <= 0.0f)
        return 1.0f;
    // With totalTime 30, 12 seconds left give 18 / 30 = 0.6; 40 left would be negative and clamp
    // to 0.
    return std::clamp((totalTime - float(secondsLeft)) / totalTime, 0.0f, 1.0f);
}

void TPChaalSlider::show() {
    if (slider)
        slider->gameObject()->setActive(ischaal);
    if (timertext)
        timertext->gameObject()->setActive(ischaal);
    if (ring)
        ring->gameObject()->setActive(ischaal);
}

void TPChaalSlider::onDisable() {
    ischaal = false;
    show();
}

void TPChaalSlider::update() {
    show();
    if (!ischaal || !obj)
        return;
    if (timertext)
        timertext->setText(QString::number(obj->chaaltimer));
    if (slider)
        slider->setValueWithoutNotify(sliderValue(obj->chaaltimer));
    if (ring) {
        // The ring is the slider's complement: 12 seconds left of 30 leave it 0.4 full.
        ring->setFillAmount(1.0f - sliderValue(obj->chaaltimer));
        ring->setColor(rummy::ChaalSlider::fillColour(obj->chaaltimer));
    }
}

void TPChaalSlider::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("slider", slider);
    fields.ref("timertext", timertext);
    fields.ref("ring", ring);
    fields.ref("obj", obj);
    fields.value("id", id);
    fields.value("timer", timer);
    fields.value("ischaal", ischaal);
}

} // namespace cardtables
