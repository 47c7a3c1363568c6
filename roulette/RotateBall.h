#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

#include <QString>

namespace roulette {

class RotateRoulette;

// The flat board's ball. Enabling it runs the ball three times round in 3 s, then from the top to the
// winning pocket in 2 s; a second later it hands back to the wheel. A winning value without a pocket leaves
// the ball at the top.
class RotateBall : public engine::Cloneable<RotateBall> {
public:
    static constexpr float RunSeconds = 3.0f, RunDegrees = 1080.0f, DropSeconds = 2.0f, RestSeconds = 1.0f;

    engine::Ref<RotateRoulette> wheel;
    // The winning value the ball runs to, set before enabling it.
    QString winning;

    float angle() const;
    void setAngle(float degrees);

protected:
    void declareFields(engine::FieldList& fields) override;
    void onEnable() override;
    void update() override;

private:
    enum class Phase { Running, Dropping, Landed, Done };
    Phase m_phase = Phase::Done;
    float m_elapsed = 0.0f;
    float m_target = 0.0f;
};

} // namespace roulette
