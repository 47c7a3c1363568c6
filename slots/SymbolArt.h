#pragma once

#include "engine/render/Sprite.h"

#include <vector>

namespace slots {

// The instant slot's symbol pictures, drawn by the client on a shaded tile: fruit for the low symbols,
// then a bell, a bar, a diamond and a seven; a gold "WILD" and a star for the scatter. Each is a drawing,
// rendered once per size it is shown at.
namespace SymbolArt {
// Pictures for the normal symbols, lowest value first; past the ten drawn, the pictures repeat.
std::vector<engine::Sprite> normalSymbols(int count);
engine::Sprite wild();
engine::Sprite scatter();
// White rays from the centre, fading outwards, behind a win; a picture's colour tints them.
engine::Sprite rays();
} // namespace SymbolArt

} // namespace slots
