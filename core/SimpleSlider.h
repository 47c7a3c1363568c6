#pragma once

#include "core/PSlider.h"
#include "engine/Ref.h"

class Image;
class RectTransform;

namespace Torvik {

// A slider whose filled picture shows the value.
class SimpleSlider : public Cloneable<SimpleSlider, PSlider> {
public:
    Ref<Image> fillImage;
    Ref<RectTransform> rtL;
    Ref<RectTransform> rtR;

protected:
    void declareFields(FieldList& fields) override;
    void update() override;
};

} // namespace Torvik
