#pragma once

#include "crash/aviator/AxisScroll.h"
#include "engine/scene/Cloneable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Text.h"

namespace crash {

class YAxisMovement;

// The flight picture's time axis: scrolls while the plane flies and adds a seconds label every 2 s.
class XaxisMovement : public engine::Cloneable<XaxisMovement> {
public:
    static constexpr int StartXaxis = 550;
    static constexpr int StartAmount = 10;

    // The label routine, from a take-off until the crash.
    void startLabels();
    // Back to the first label's place and value for the next flight.
    void resetCounters();

    float speed = 5.0f;
    bool shouldMove = true;
    engine::Ref<engine::Text> obj;
    int xaxis = StartXaxis;
    int amount = StartAmount;
    // Keeps this axis's labels.
    engine::Ref<YAxisMovement> yaxis;

protected:
    void declareFields(engine::FieldList& fields) override;
    void update() override;

private:
    engine::Routine labels();

    AxisScroll m_scroll;
};

} // namespace crash
