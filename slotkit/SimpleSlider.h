#pragma once

#include "engine/scene/Ref.h"
#include "slotkit/PSlider.h"

namespace engine {
class Image;
class RectTransform;
} // namespace engine

namespace slotkit {

// A slider whose filled picture shows the value.
class SimpleSlider : public engine::Cloneable<SimpleSlider, PSlider> {
public:
    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::RectTransform> rtL;
    engine::Ref<engine::RectTransform> rtR;

protected:
    void declareFields(engine::FieldList& fields) override;
    void update() override;
};

} // namespace slotkit
