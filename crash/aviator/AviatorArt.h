#pragma once

#include "engine/render/Sprite.h"

#include <vector>

namespace crash {

// The crash game's pictures, drawn in code: no picture files ship with the scene.
namespace AviatorArt {

engine::Sprite plane();
engine::Sprite burst();
engine::Sprite trail();
engine::Sprite tipMarker();
// The countdown pictures for 1 to count seconds, in that order.
std::vector<engine::Sprite> countdown(int count);
// The coins of the history rows.
std::vector<engine::Sprite> coins();
// The long strip behind the flight, scrolled while a round is current.
engine::Sprite background();

} // namespace AviatorArt

} // namespace crash
