#pragma once

#include "engine/render/Sprite.h"

#include <QColor>
#include <QImage>
#include <QRectF>

namespace roundtables {

// The round tables' own pictures, drawn once per size they are shown at.
namespace TableArt {
// The whole screen behind a table, size pixels: a dark room, and on it the table at table (pixels of the
// 1280 x 720 screen, y down), felt of colour with a soft vignette inside a wooden rail. Opaque.
QImage felt(const QColor& colour, const QRectF& table, const QSize& size);
// A seated player whose picture has not come: head and shoulders on a disc, 100 x 100.
engine::Sprite silhouette();
// An empty seat: a dashed ring around a faint disc, 100 x 100.
engine::Sprite emptySeat();
// A gold ring with a soft glow around the selected chip, 100 x 100.
engine::Sprite chipRing();
// The dark disc with a gold rim the table's seconds stand on, 100 x 100.
engine::Sprite timerDisc();
} // namespace TableArt

} // namespace roundtables
