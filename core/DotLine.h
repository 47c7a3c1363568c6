#pragma once

#include "engine/Cloneable.h"

// Marks the dots of a dotted line in a scene.
class DotLine : public Cloneable<DotLine> {};
