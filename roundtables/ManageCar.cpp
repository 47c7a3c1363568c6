/*
 * Drives the car with a looping path tween and parks it by pausing that tween. restartPath()
 * resets the lap state and starts the tween, the tween reports each waypoint to onWaypoint(),
 * which counts laps and decides on the stop, and lateUpdate() turns the car along the way it has
 * moved. stopCar is read at each waypoint, so it can be set while the car is running.
 */
#include "roundtables/ManageCar.h"

#include "engine/scene/FieldList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "roundtables/Log.h"
#include "roundtables/ManualCircularPathMovement.h"

#include <vector>

namespace roundtables {

void ManageCar::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.ref("carPath", carPath);
    fields.value("stopCar", stopCar);
    fields.value("loopCount", m_loopCount);
    fields.value("waypoint", m_waypoint);
}

// A path needs a start and at least one more point; otherwise the call leaves everything as it
// was.
void ManageCar::restartPath() {
    if (!carPath || carPath->childCount() < 2)
        return;
    // The warm-up cruise hands the car over to the lap count.
    if (auto* cruise = gameObject()->getComponent<ManualCircularPathMovement>())
        cruise->setEnabled(false);
    m_pathTween.kill();
    m_loopCount = 0;
    m_waypoint = -1;
    std::vector<QVector3D> waypoints;
    for (engine::GameObject* point : carPath->children())
        waypoints.push_back(point->transform()->localPosition());
    transform()->setLocalPosition(waypoints.front());
    // Without this the first heading would be measured from wherever the car stood before.
    m_lastPosition = waypoints.front();
    // The car already stands on the start point, so the tween gets the others, and the closed
    // option leads it back.
    waypoints.erase(waypoints.begin());
    engine::PathTween::Options options;
    options.closed = true;
    options.local = true;
    const engine::Ref<ManageCar> self(this);
    m_pathTween = engine::Tweens::path(transform(), std::move(waypoints), lapSeconds, options)
                      .setEase(engine::Ease::Linear)
                      .setLoops(-1)
                      .onWaypoint([self](int index) {
                          if (self)
                              self->onWaypoint(index);
                      });
    qCInfo(lcRoundtables) << "Car path restarted.";
}

// A lap is counted as it begins, so the stop comes on the third time round.
void ManageCar::onWaypoint(int index) {
    m_waypoint = index;
    if (index == 0)
        ++m_loopCount;
    // The count is raised before this test, so stopCar 0 parks the car just as lap three begins. A
    // paused tween remains active, which is how parked() tells a stopped car from one without a
    // path.
    if (index == stopCar && m_loopCount == stopLap)
        m_pathTween.pause();
}

void ManageCar::lateUpdate() {
    // Once parked, the car keeps its last heading.
    if (!m_pathTween.isPlaying())
        return;
    const QVector3D here = transform()->localPosition();
    transform()->setLocalRotation(
        ManualCircularPathMovement::headingFor(here - m_lastPosition, transform()->localRotation()));
    m_lastPosition = here;
}

} // namespace roundtables
