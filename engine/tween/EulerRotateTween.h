#pragma once

#include "engine/tween/PropertyTween.h"

#include <QVector3D>

namespace engine {

// How a rotation tween turns to its end angles.
enum class RotateMode {
    // Each angle turns the short way (at most 180 degrees).
    Shortest,
    // Each angle turns by the whole difference: to 720 from 0 makes two full turns.
    FullTurns,
};

// A rotation tween over Euler angles in degrees (x, y, z; applied z, then x, then y, as QQuaternion's
// Euler angles), so a turn can pass 180 degrees or go round several times.
class EulerRotateTween : public PropertyTween<QVector3D> {
public:
    EulerRotateTween(Getter getter, Setter setter, const QVector3D& end, float duration, RotateMode mode)
        : PropertyTween(std::move(getter), std::move(setter), end, duration), m_mode(mode) {}

protected:
    void startup() override;

private:
    RotateMode m_mode;
};

} // namespace engine
