#pragma once

#include "engine/render/Sprite.h"

#include <QSize>

#include <vector>

namespace crash {

// The crash game's pictures, drawn in code: no picture files ship with the scene.
namespace AviatorArt {

engine::Sprite plane();
engine::Sprite burst();
// The climb's curve over a soft fill, rising by FlightTrail::heightAt from the bottom left to the top
// right, margin pixels (at 900 wide) inside the top and bottom edges.
engine::Sprite trail(const QSize& size, double margin);
engine::Sprite tipMarker();
// The countdown pictures for 1 to count seconds, in that order.
std::vector<engine::Sprite> countdown(int count);
// The coins of the history rows.
std::vector<engine::Sprite> coins();

} // namespace AviatorArt

} // namespace crash
