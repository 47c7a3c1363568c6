#pragma once

#include <QRectF>

#include <vector>

namespace engine {
class RectTransform;
}

namespace roundtables {

// Where chips may lie on a betting area: its free part, clear of the texts written on it, so a stack never
// covers the area's name or its amounts.
namespace ChipLanding {

// The rectangles, in the area's local space, a chip's centre may land in: the area shrunk by the chip's
// radius, less every active text on it grown by the radius. Empty when the texts leave no room.
std::vector<QRectF> freeParts(const engine::RectTransform* area, float chipRadius);

// The radius a chip of the given size has once scaled.
float radiusOf(const engine::RectTransform* chip, float scale);

} // namespace ChipLanding

} // namespace roundtables
