#pragma once

#include "engine/render/Sprite.h"

#include <vector>

namespace slotroom {

// The room's symbol pictures, by symbol number: 0 the star ("*"), 1 the cherries ("A"), 2 the bell ("B"),
// 3 the seven ("C"), 4 the wild ("W"). 120 x 120 each.
namespace SymbolPictures {
std::vector<engine::Sprite> all();
}

} // namespace slotroom
