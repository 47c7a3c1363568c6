/*
 * Copies fillAmount() to the image on every update(), so a changed value shows without a call from
 * whoever changed it; with no image it does nothing.
 */
#include "slotkit/SimpleSlider.h"

#include "engine/scene/FieldList.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"

namespace slotkit {

void SimpleSlider::update() {
    if (engine::Image* image = fillImage.get())
        image->setFillAmount(fillAmount());
}

void SimpleSlider::declareFields(engine::FieldList& fields) {
    PSlider::declareFields(fields);
    fields.ref("fillImage", fillImage);
    fields.ref("rtL", rtL);
    fields.ref("rtR", rtR);
}

} // namespace slotkit
