#pragma once

#include "engine/render/Animator.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"
#include "roulette/WheelFace.h"

#include <QString>

namespace roulette {

class RotateBall;

// The flat board's wheel. Enabling it grows the wheel (1 s), then turns it four times round in 5 s while
// its ball runs to the winning pocket; the ball shrinks it back when it has landed.
class RotateRoulette : public engine::Cloneable<RotateRoulette> {
public:
    static constexpr float RestScale = 8.0f, SpinScale = 15.0f;
    static constexpr float RestHeight = 160.0f, SpinHeight = -50.0f;
    static constexpr float GrowSeconds = 1.0f, SpinSeconds = 5.0f, SpinDegrees = -1440.0f;
    // The wheel's edge at scale 1, in canvas units.
    static constexpr float UnitSize = 30.0f;

    engine::Ref<WheelFace> targetObject;
    engine::Ref<RotateBall> ball;
    engine::Ref<engine::Animator> diamondAnim;

    // The angle of a winning value's pocket ("-1" and "37" are 00); nothing when the wheel has none.
    static std::optional<float> positionOf(const QString& winning);

    // Puts the wheel at its resting size and place.
    void setScale(float scale, float height);
    // Shrinks the wheel back (1 s) and switches its spin, its ball and the diamond animator off.
    void scaleAndMoveBack();

protected:
    void declareFields(engine::FieldList& fields) override;
    void onEnable() override;
    void update() override;

private:
    enum class Phase { Growing, Spinning, Resting, Shrinking };
    Phase m_phase = Phase::Resting;
    float m_elapsed = 0.0f;
    float m_scale = RestScale;
    float m_height = RestHeight;
};

} // namespace roulette
