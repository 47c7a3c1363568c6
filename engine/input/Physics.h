#pragma once

#include "engine/Forward.h"
#include "engine/input/Ray.h"

#include <limits>
#include <optional>
#include <vector>

namespace engine {

class BoxCollider;

struct RaycastHit {
    BoxCollider* collider = nullptr;
    QVector3D point;
    float distance = 0.0f;

    GameObject* gameObject() const;
};

// Ray casts against the enabled box colliders of active objects.
class Physics {
public:
    static constexpr float infinity = std::numeric_limits<float>::infinity();

    // The nearest hit within maxDistance. Hits at the same distance go to the object drawn on top: the higher
    // sorting order of a SpriteRenderer on it, then the later in the hierarchy.
    static std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance = infinity);
    // Every hit within maxDistance, nearest first (ties as above).
    static std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance = infinity);
};

} // namespace engine
