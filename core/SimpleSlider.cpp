/*
 * Pushes the slider's fill amount into the picture on each update; without a picture it does
 * nothing.
 */
#include "core/SimpleSlider.h"

#include "engine/FieldList.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"

namespace Torvik {

void SimpleSlider::update() {
    if (Image* image = fillImage.get())
        image->setFillAmount(FillAmount());
}

void SimpleSlider::declareFields(FieldList& fields) {
    // This override replaces PSlider's, so the base fields are declared here.
    PSlider::declareFields(fields);
    fields.ref("fillImage", fillImage);
    fields.ref("rtL", rtL);
    fields.ref("rtR", rtR);
}

} // namespace Torvik
