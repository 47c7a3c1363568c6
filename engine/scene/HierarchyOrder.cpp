/*
 * Climbs from the object to its root collecting indices; a null object gives an empty key.
 */
#include "engine/scene/HierarchyOrder.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace engine {

std::vector<int> hierarchyKey(const GameObject* object) {
    std::vector<int> key;
    const GameObject* at = object;
    for (; at && at->parent(); at = at->parent())
        key.push_back(at->siblingIndex());
    if (at) {
        const std::vector<GameObject*> roots = Engine::instance().roots();
        key.push_back(int(std::find(roots.begin(), roots.end(), at) - roots.begin()));
    }
    // Indices were collected leaf first: sibling 2 under root 1 gives {2, 1}, reversed to {1, 2}.
    std::reverse(key.begin(), key.end());
    return key;
}

} // namespace engine
