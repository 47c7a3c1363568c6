/*
 * Tests a ray against the enabled box colliders and sorts the hits so that the front one is what
 * the player sees on top. The single raycast takes the first of raycastAll, so both share one
 * order.
 */
#include "engine/input/Physics.h"

#include "engine/input/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/HierarchyOrder.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Hits this close count as level (flat cards lying in one plane): distances are compared in steps of it.
constexpr float LevelDistance = 1e-4f;

// An object without a sprite ranks as order 0, above sprites with a negative order.
int sortingOrderOf(const GameObject* object) {
    const auto* renderer = object->getComponent<SpriteRenderer>();
    return renderer ? renderer->sortingOrder() : 0;
}
} // namespace

GameObject* RaycastHit::gameObject() const {
    return collider ? collider->gameObject() : nullptr;
}

std::vector<RaycastHit> Physics::raycastAll(const Ray& ray, float maxDistance) {
    std::vector<RaycastHit> hits;
    for (BoxCollider* collider : BoxCollider::enabledColliders()) {
        if (collider->gameObject()->destroyPending())
            continue;
        // A hit exactly at maxDistance still counts.
        if (const std::optional<float> distance = collider->intersect(ray);
            distance && *distance <= maxDistance)
            hits.push_back({collider, ray.pointAt(*distance), *distance});
    }
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        // Rounding to whole steps keeps the order consistent, as sorting requires; a plain
        // "difference below the step" test would not be transitive. Distances 2.00001 and 2.00003
        // both round to step 20000 and go on to the sorting order.
        const long long levelA = std::llround(double(a.distance / LevelDistance));
        const long long levelB = std::llround(double(b.distance / LevelDistance));
        if (levelA != levelB)
            return levelA < levelB;
        const int orderA = sortingOrderOf(a.gameObject());
        const int orderB = sortingOrderOf(b.gameObject());
        if (orderA != orderB)
            return orderA > orderB;
        return hierarchyKey(a.gameObject()) > hierarchyKey(b.gameObject());
    });
    return hits;
}

std::optional<RaycastHit> Physics::raycast(const Ray& ray, float maxDistance) {
    std::vector<RaycastHit> hits = raycastAll(ray, maxDistance);
    if (hits.empty())
        return std::nullopt;
    return hits.front();
}

} // namespace engine
