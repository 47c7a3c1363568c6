#pragma once

#include "engine/Forward.h"

#include <vector>

namespace engine {

// The place of an object in the drawing order of the whole tree: root index, then sibling indices down to
// it. Comparing two keys lexicographically tells which one is drawn later (on top).
std::vector<int> hierarchyKey(const GameObject* object);

} // namespace engine
