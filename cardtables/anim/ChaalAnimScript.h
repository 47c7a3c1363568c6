#pragma once

#include "cardtables/anim/PoseMove.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Ref.h"

namespace cardtables {

// A chip that flies into the pot by itself: 1.5 s after it starts it heads for endPosition, shrinking as it
// goes, and 1 s later it is gone.
class ChaalAnimScript : public engine::Cloneable<ChaalAnimScript> {
public:
    static constexpr float waitBefore = 1.5f;
    static constexpr float flightSeconds = 1.0f;

    Pose startPosition;
    engine::Ref<engine::GameObject> endPosition;
    float duration = 2.0f;
    double startTime = 0.0;
    QVector3D startScale;
    bool startanim = false;

protected:
    void declareFields(engine::FieldList& fields) override;
    void start() override;
    void update() override;

private:
    engine::Routine fly();
};

} // namespace cardtables
