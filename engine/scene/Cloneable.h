#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Supplies clone() from the derived class's copy constructor:
//     class Chip : public Cloneable<Chip> { ... };
//     class ToggleButton : public Cloneable<ToggleButton, Button> { ... };
// A component with members that cannot be copied writes its own clone() instead.
template <class Derived, class Base = Component> class Cloneable : public Base {
public:
    using Base::Base;

    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

} // namespace engine
