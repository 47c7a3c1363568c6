#pragma once

#include "engine/render/Sprite.h"

namespace core {

// The boot screen's emblem, drawn once: an oval of table felt with a fan of aces and a stack of chips, so
// the first screen a player sees already looks like the tables behind it. 480 x 240.
class BootEmblem {
public:
    static engine::Sprite picture();
};

} // namespace core
