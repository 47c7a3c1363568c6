#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

// Children in a column from the top.
class VerticalLayoutGroup : public Cloneable<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
public:
    VerticalLayoutGroup() : Cloneable(true) {}
};

} // namespace engine
