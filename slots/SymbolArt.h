#pragma once

#include "engine/render/Sprite.h"

#include <vector>

namespace slots {

// The instant slot's symbol pictures, drawn by the client: a numbered chip per normal symbol, the wild
// and the scatter.
namespace SymbolArt {
std::vector<engine::Sprite> normalSymbols(int count);
engine::Sprite wild();
engine::Sprite scatter();
// White rays from the centre, fading outwards, behind a win; a picture's colour tints them.
engine::Sprite rays();
} // namespace SymbolArt

} // namespace slots
