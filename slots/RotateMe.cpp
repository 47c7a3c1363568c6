/*
 * Adds a small z turn to the local rotation on each update, scaled by frame time: Speed 90 over
 * 0.02 s gives -1.8 degrees.
 */
#include "slots/RotateMe.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include <QQuaternion>

namespace slots {

void RotateMe::update() {
    engine::Transform* turning = transform();
    turning->setLocalRotation(QQuaternion::fromAxisAndAngle(0, 0, 1, -Speed * engine::Time::deltaTime()) *
                              turning->localRotation());
}

} // namespace slots
