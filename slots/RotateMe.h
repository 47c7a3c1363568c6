#pragma once

#include "engine/scene/Cloneable.h"

namespace slots {

// Turns its object steadily about the z axis, clockwise at Speed degrees a second.
class RotateMe : public engine::Cloneable<RotateMe> {
public:
    float Speed = 90.0f;

protected:
    void update() override;
};

} // namespace slots
