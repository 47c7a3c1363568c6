#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RoutineHandle.h"

namespace engine {
class GameObject;
class Image;
} // namespace engine

namespace roundtables {

// The dice cup of the two-dice table: at a round end it comes down over the dice, shakes, and lifts off
// the two dice of the drawn total, which stay until the next roll.
class DiceCup : public engine::Cloneable<DiceCup> {
public:
    // While the stop-bet banner shows.
    static constexpr float waitSeconds = 2.0f;
    static constexpr float moveSeconds = 0.5f;
    static constexpr float shakeSeconds = 1.8f;
    static constexpr float restSeconds = 1.0f;
    // From the banner to the lifted cup.
    static constexpr float rollSeconds = moveSeconds + shakeSeconds + restSeconds + moveSeconds;

    engine::Ref<engine::GameObject> cup;
    // Where the cup covers the dice and where it rests lifted.
    engine::Ref<engine::GameObject> coverPoint;
    engine::Ref<engine::GameObject> liftPoint;
    engine::Ref<engine::Image> dice;

    // Rolls to total (2 to 12); any other total is logged and rolls nothing.
    void present(int total);
    int total() const { return m_total; }

protected:
    void declareFields(engine::FieldList& fields) override;

private:
    engine::Routine animatedice(int total);

    int m_total = 0;
    engine::RoutineHandle m_roll;
};

} // namespace roundtables
