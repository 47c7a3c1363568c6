#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

#include <QQuaternion>
#include <QVector3D>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace cardtables {

// Where an object stands: position (world), rotation and scale.
struct Pose {
    QVector3D position;
    QQuaternion rotation;
    QVector3D scale{1.0f, 1.0f, 1.0f};

    static Pose of(const engine::Transform* transform);
    void applyTo(engine::Transform* transform) const;
};

// The pose a fraction t (clamped to 0..1) of the way: position and scale linear, rotation spherical.
Pose posed(const Pose& from, const Pose& to, float t);

// Moves object from one pose to another over duration, frame by frame, ending exactly on the end pose.
// Ends early when the object is gone.
engine::Routine movePose(engine::Ref<engine::GameObject> object, Pose from, Pose to, float duration);

} // namespace cardtables
