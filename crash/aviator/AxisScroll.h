#pragma once

#include <QVector3D>

namespace engine {
class Transform;
}

namespace crash {

// An axis scrolled a few units a second, shown on whole units: its labels repaint when they have moved a
// pixel, not on every frame. The exact distance is kept, so the pace is the one asked for.
class AxisScroll {
public:
    // Moves transform by distance against its local axis (0 x, 1 y). A transform placed anew since the last
    // move scrolls on from there.
    void advance(engine::Transform& transform, int axis, float distance);

private:
    QVector3D m_from;
    QVector3D m_shown;
    float m_travelled = 0.0f;
    bool m_started = false;
};

} // namespace crash
