#pragma once

#include "engine/scene/Cloneable.h"

namespace core {

// Marks the dots of a dotted line in a scene.
class DotLine : public engine::Cloneable<DotLine> {};

} // namespace core
