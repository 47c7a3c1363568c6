#pragma once

#include "engine/render/Sprite.h"

namespace roundtables {

// The round tables' own pictures, drawn once per size they are shown at; the table top and the empty seats
// are the card tables' (core::TableArt).
namespace TableArt {
// A seated player whose picture has not come: head and shoulders on a disc, 100 x 100.
engine::Sprite silhouette();
// A gold ring with a soft glow around the selected chip, 100 x 100.
engine::Sprite chipRing();
// The dark disc with a gold rim the table's seconds stand on, 100 x 100.
engine::Sprite timerDisc();
} // namespace TableArt

} // namespace roundtables
