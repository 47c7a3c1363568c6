#pragma once

#include "engine/scene/Cloneable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"

#include <QVector3D>

namespace engine {
class GameObject;
}

namespace roundtables {

// The car of the car roulette table: it laps the track through its waypoints (the children of carPath,
// waypoint 0 the start line, waypoint i in front of brand i) and, on its third lap, stops at waypoint
// stopCar.
class ManageCar : public engine::Cloneable<ManageCar> {
public:
    static constexpr int stopLap = 3;

    engine::Ref<engine::GameObject> carPath;
    float lapSeconds = 1.4f;
    int stopCar = 0;

    // Back to the start line and round again, laps counted from 0.
    void restartPath();
    int loopCount() const { return m_loopCount; }
    bool parked() const { return m_pathTween.isActive() && !m_pathTween.isPlaying(); }
    // The waypoint reached last, -1 before the first.
    int waypoint() const { return m_waypoint; }

protected:
    void declareFields(engine::FieldList& fields) override;
    void lateUpdate() override;

private:
    void onWaypoint(int index);

    engine::Tween m_pathTween;
    int m_loopCount = 0;
    int m_waypoint = -1;
    QVector3D m_lastPosition;
};

} // namespace roundtables
