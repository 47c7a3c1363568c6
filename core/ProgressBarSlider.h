#pragma once

#include "core/PSlider.h"
#include "engine/Ref.h"

#include <vector>

class GameObject;

namespace Torvik {

// A slider of ten steps: the k-th picture (from 1) is lit while k is at most the whole part of value x 10.
class ProgressBarSlider : public Cloneable<ProgressBarSlider, PSlider> {
public:
    std::vector<Ref<GameObject>> full;
    int fullCount = 0;

protected:
    void declareFields(FieldList& fields) override;
    void update() override;
};

} // namespace Torvik
