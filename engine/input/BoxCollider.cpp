/*
 * Tests a world ray against a box by moving the ray into the box's local space, and keeps the
 * shared list of enabled colliders in step with the enable and disable callbacks.
 */
#include "engine/input/BoxCollider.h"

#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

std::optional<float> BoxCollider::intersect(const Ray& ray) const {
    bool invertible = false;
    const QMatrix4x4 toLocal = transform()->worldMatrix().inverted(&invertible);
    if (!invertible)
        return std::nullopt;
    // Slab test in local space; the parameter t is shared with the world ray, so distances stay in world
    // units.
    const QVector3D origin = toLocal.map(ray.origin);
    const QVector3D direction = toLocal.mapVector(ray.direction);
    const QVector3D low = m_center - m_size / 2.0f;
    const QVector3D high = m_center + m_size / 2.0f;
    // Starting at 0 limits the hit to the ray's forward side: a box wholly behind has a negative
    // leave and is rejected.
    float enter = 0.0f;
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this pair of faces never crosses them, so it misses unless it already
        // runs between them; this also avoids dividing by zero.
        if (std::abs(direction[axis]) < 1e-12f) {
            if (origin[axis] < low[axis] || origin[axis] > high[axis])
                return std::nullopt;
            continue;
        }
        float t1 = (low[axis] - origin[axis]) / direction[axis];
        float t2 = (high[axis] - origin[axis]) / direction[axis];
        if (t1 > t2)
            std::swap(t1, t2);
        enter = std::max(enter, t1);
        leave = std::min(leave, t2);
        // Equality still counts as a hit, which flat boxes need: with z faces both at 0, origin z
        // -5 and direction z 1, enter and leave are both 5.
        if (enter > leave)
            return std::nullopt;
    }
    return enter;
}

void BoxCollider::onEnable() {
    s_enabled.push_back(this);
}

void BoxCollider::onDisable() {
    std::erase(s_enabled, this);
}

} // namespace engine
