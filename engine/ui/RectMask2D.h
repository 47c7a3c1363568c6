#pragma once

#include "engine/scene/Cloneable.h"

namespace engine {

// Clips the drawing of the object's subtree, and the pointer hits on it, to the object's rectangle
// (a scroll view's viewport).
class RectMask2D : public Cloneable<RectMask2D> {};

} // namespace engine
