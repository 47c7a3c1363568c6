/*
 * Moves an object along a closed polyline by distance, so its speed does not depend on how the
 * points are spaced. update() advances progress as a share of the measured length, pointAt() turns
 * that share into a position, and headingFor() gives the turn. When the time is up it holds the
 * object on the stop point in every frame, so code that wants to move the object itself must
 * disable this component first, as ManageCar does.
 */
#include "roundtables/ManualCircularPathMovement.h"

#include "engine/scene/FieldList.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace roundtables {

void ManualCircularPathMovement::declareFields(engine::FieldList& fields) {
    Component::declareFields(fields);
    fields.value("progress", progress);
    fields.value("elapsedTime", elapsedTime);
    fields.value("shouldStop", shouldStop);
}

void ManualCircularPathMovement::start() {
    measure();
}

void ManualCircularPathMovement::measure() {
    totalPathLength = 0.0f;
    // The modulo joins the last point to the first, so the closing edge counts too.
    for (std::size_t i = 0; i < pathPoints.size(); ++i)
        totalPathLength += (pathPoints[(i + 1) % pathPoints.size()] - pathPoints[i]).length();
}

QVector3D ManualCircularPathMovement::pointAt(float t) const {
    if (pathPoints.empty())
        return {};
    // Whole laps are dropped: 1.25 becomes 0.25 and -0.25 becomes 0.75. On a square with sides of
    // 10, t = 0.375 gives 15 of 40, halfway along the second edge.
    const float target = (t - std::floor(t)) * totalPathLength;
    float travelled = 0.0f;
    for (std::size_t i = 0; i < pathPoints.size(); ++i) {
        const QVector3D& from = pathPoints[i];
        const QVector3D& to = pathPoints[(i + 1) % pathPoints.size()];
        const float length = (to - from).length();
        // The length test skips repeated points, which would divide by zero.
        if (travelled + length >= target && length > 0.0f)
            return from + (to - from) * ((target - travelled) / length);
        travelled += length;
    }
    return pathPoints.front();
}

QQuaternion ManualCircularPathMovement::headingFor(const QVector3D& direction, const QQuaternion& current) {
    if (direction.length() < 0.00001f)
        return current;
    const QVector3D way = direction.normalized();
    const float angle = std::atan2(way.y(), way.x()) * 180.0f / std::numbers::pi_v<float>;
    // The two constants add up to -187.941, the opposite of bodyTurn, so a picture turned by
    // bodyTurn under this object ends up at the plain angle.
    return QQuaternion::fromEulerAngles(0, 0, angle - 367.941f + 180.0f);
}

void ManualCircularPathMovement::update() {
    if (pathPoints.empty())
        return;
    // Covers points filled in after start(). A list changed later keeps the old length until the
    // total is set back to 0.
    if (totalPathLength <= 0.0f)
        measure();
    const float dt = engine::Time::deltaTime();
    elapsedTime += dt;
    if (shouldStop || elapsedTime >= stopTime) {
        shouldStop = true;
        // The stop index counts from 1 and is clamped, so 0 gives the first point and too large a
        // number the last.
        const int index = std::clamp(stopAtIndex - 1, 0, int(pathPoints.size()) - 1);
        transform()->setLocalPosition(pathPoints[index]);
        return;
    }
    if (totalPathLength > 0.0f)
        progress += speed * dt / totalPathLength;
    if (progress > 1.0f)
        progress -= 1.0f;
    const QVector3D here = pointAt(progress);
    transform()->setLocalPosition(here);
    // The heading aims at a point one hundredth of the loop ahead.
    const QQuaternion facing = headingFor(pointAt(progress + 0.01f) - here, transform()->localRotation());
    // Each frame covers a share of the remaining turn: a tenth at 0.02 seconds. The cap prevents
    // overshoot in frames longer than 0.2 seconds.
    transform()->setLocalRotation(
        QQuaternion::slerp(transform()->localRotation(), facing, std::min(1.0f, dt * 5.0f)));
}

} // namespace roundtables
