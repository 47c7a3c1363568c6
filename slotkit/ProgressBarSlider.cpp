/*
 * Turns the fill amount into a step count at each update and switches the pictures to match,
 * skipping null entries.
 */
#include "slotkit/ProgressBarSlider.h"

#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"

#include <cmath>

namespace slotkit {

void ProgressBarSlider::update() {
    // The small addition makes up for float error: 0.699999 gives 6.99999 + 0.0001, so 7 steps and
    // not 6.
    fullCount = int(std::floor(fillAmount() * 10.0f + 1e-4f));
    for (std::size_t i = 0; i < full.size(); ++i)
        if (engine::GameObject* picture = full[i].get())
            picture->setActive(int(i) + 1 <= fullCount);
}

void ProgressBarSlider::declareFields(engine::FieldList& fields) {
    PSlider::declareFields(fields);
    fields.refs("full", full);
}

} // namespace slotkit
