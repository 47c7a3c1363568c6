#pragma once

#include "engine/scene/Cloneable.h"

#include <QVector3D>

namespace core {

// Turns its object about its own vertical axis at 100 degrees per second of game time.
class Rotate : public engine::Cloneable<Rotate> {
public:
    static constexpr float degreesPerSecond = 100.0f;

    // The object's Euler angles when it started.
    QVector3D angle;

protected:
    void start() override;
    void update() override;
};

} // namespace core
