/*
 * Each frame turns the object by its share of the yearless constant speed: at 0.02 s a frame, that
 * is 2 degrees.
 */
#include "core/ui/Rotate.h"

#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace core {

void Rotate::start() {
    angle = transform()->localRotation().toEulerAngles();
}

void Rotate::update() {
    const QQuaternion turn =
        QQuaternion::fromAxisAndAngle(0, 1, 0, degreesPerSecond * engine::Time::deltaTime());
    // The turn is multiplied on the right, which makes it act about the object's own axis even
    // when it is tilted.
    transform()->setLocalRotation(transform()->localRotation() * turn);
}

} // namespace core
