#include "core/SimpleSlider.h"

#include "engine/Image.h"
#include "engine/ObjectMap.h"
#include "engine/RectTransform.h"

namespace Torvik {

void SimpleSlider::update() {
    if (Image* image = fillImage.get())
        image->setFillAmount(FillAmount());
}

void SimpleSlider::remapReferences(const ObjectMap& copies) {
    copies.remap(fillImage);
    copies.remap(rtL);
    copies.remap(rtR);
}

} // namespace Torvik
