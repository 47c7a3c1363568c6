#pragma once

#include "engine/scene/Ref.h"
#include "slotkit/PSlider.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
} // namespace engine

namespace slotkit {

// A slider of two filled pictures: left takes leftSize of the value, right the rest and follows left's end;
// the pointer shows while the value lies between minPointerAmount and maxPointerAmount.
class ProgressSlider : public engine::Cloneable<ProgressSlider, PSlider> {
public:
    engine::Ref<engine::Image> left;
    engine::Ref<engine::Image> right;
    engine::Ref<engine::GameObject> pointer;
    float leftSize = 0.1f;
    float minPointerAmount = 0.0f;
    float maxPointerAmount = 1.0f;
    engine::Ref<engine::RectTransform> rtL;
    engine::Ref<engine::RectTransform> rtR;

protected:
    void declareFields(engine::FieldList& fields) override;
    void update() override;
};

} // namespace slotkit
