/*
 * Recounts the lit pictures from the fill amount on each update.
 */
#include "core/ProgressBarSlider.h"

#include "engine/FieldList.h"
#include "engine/GameObject.h"

#include <cmath>

namespace Torvik {

void ProgressBarSlider::update() {
    // The small addition absorbs float error just below a step: 0.299995 gives 2.99995 + 0.0001,
    // so 3 and not 2.
    fullCount = int(std::floor(FillAmount() * 10.0f + 1e-4f));
    for (std::size_t i = 0; i < full.size(); ++i)
        if (GameObject* picture = full[i].get())
            picture->setActive(int(i) + 1 <= fullCount);
}

void ProgressBarSlider::declareFields(FieldList& fields) {
    PSlider::declareFields(fields);
    fields.refs("full", full);
}

} // namespace Torvik
