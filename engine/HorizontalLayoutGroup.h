#pragma once

#include "engine/Cloneable.h"
#include "engine/HorizontalOrVerticalLayoutGroup.h"

// Children in a row from the left.
class HorizontalLayoutGroup : public Cloneable<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
public:
    HorizontalLayoutGroup() : Cloneable(false) {}
};
