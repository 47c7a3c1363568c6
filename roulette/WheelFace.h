#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/ui/Graphic.h"

namespace roulette {

// The flat wheel: the 38 pockets as coloured sectors turned by wheelAngle, and the ball on their ring at
// ballAngle (degrees, clockwise from the top). The ball lies over a pocket when ballAngle minus wheelAngle
// is that pocket's angle.
class WheelFace : public engine::Cloneable<WheelFace, engine::Graphic> {
public:
    // The angle of pocket index i on the wheel.
    static float pocketAngle(int index);

    float wheelAngle = 0.0f;
    float ballAngle = 0.0f;
    bool ballShown = true;

    void paint(QPainter& painter, const QRectF& rect) override;

protected:
    void declareFields(engine::FieldList& fields) override;
};

} // namespace roulette
