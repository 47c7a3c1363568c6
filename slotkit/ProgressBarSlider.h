#pragma once

#include "engine/scene/Ref.h"
#include "slotkit/PSlider.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace slotkit {

// A slider of ten steps: the k-th picture (from 1) is lit while k is at most the whole part of value x 10.
class ProgressBarSlider : public engine::Cloneable<ProgressBarSlider, PSlider> {
public:
    std::vector<engine::Ref<engine::GameObject>> full;
    int fullCount = 0;

protected:
    void declareFields(engine::FieldList& fields) override;
    void update() override;
};

} // namespace slotkit
