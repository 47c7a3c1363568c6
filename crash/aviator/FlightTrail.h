#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <QSizeF>

namespace crash {

// The curve under the plane: the whole climb is drawn once, and this mask shows it from take-off up to
// where the plane is now, so the trail grows with the flight and ends under the plane. The plane climbs
// along the same curve: its x moves evenly, its height with the square of the way flown (Ease::InQuad).
class FlightTrail : public engine::Cloneable<FlightTrail> {
public:
    // The height of the curve, 0 to 1, at a fraction of the climb's width.
    static double heightAt(double fraction) { return fraction * fraction; }

    engine::Ref<engine::GameObject> plane;
    // Where the climb starts, in the parent's space, and its full width and height.
    float startX = 0.0f;
    QSizeF climb;

protected:
    void declareFields(engine::FieldList& fields) override;
    void lateUpdate() override;
};

} // namespace crash
