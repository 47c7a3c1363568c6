#pragma once

#include <QVector3D>

namespace engine {

// A half-line in world space; direction has unit length.
struct Ray {
    QVector3D origin;
    QVector3D direction{0.0f, 0.0f, 1.0f};

    QVector3D pointAt(float distance) const { return origin + direction * distance; }
};

} // namespace engine
