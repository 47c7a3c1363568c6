#pragma once

#include "core/PSlider.h"
#include "engine/Ref.h"

class GameObject;
class Image;
class RectTransform;

namespace Torvik {

// A slider of two filled pictures: left takes leftSize of the value, right the rest and follows left's end;
// the pointer shows while the value lies between minPointerAmount and maxPointerAmount.
class ProgressSlider : public Cloneable<ProgressSlider, PSlider> {
public:
    Ref<Image> left;
    Ref<Image> right;
    Ref<GameObject> pointer;
    float leftSize = 0.1f;
    float minPointerAmount = 0.0f;
    float maxPointerAmount = 1.0f;
    Ref<RectTransform> rtL;
    Ref<RectTransform> rtR;

protected:
    void declareFields(FieldList& fields) override;
    void update() override;
};

} // namespace Torvik
