#pragma once

#include "engine/Cloneable.h"
#include "engine/HorizontalOrVerticalLayoutGroup.h"

// Children in a column from the top.
class VerticalLayoutGroup : public Cloneable<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
public:
    VerticalLayoutGroup() : Cloneable(true) {}
};
