/*
 * Turns the object at DegreesPerSecond, scaled by the frame time so the speed does not depend on
 * the frame rate.
 */
#include "core/Rotate.h"

#include "engine/Time.h"
#include "engine/Transform.h"

void Rotate::start() {
    angle = transform()->localRotation().toEulerAngles();
}

void Rotate::update() {
    const QQuaternion turn = QQuaternion::fromAxisAndAngle(0, 1, 0, DegreesPerSecond * Time::deltaTime());
    // Multiplied on the right, so it turns about the object's own y axis.
    transform()->setLocalRotation(transform()->localRotation() * turn);
}
