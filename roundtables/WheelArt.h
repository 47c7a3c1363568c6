#pragma once

#include "engine/render/Sprite.h"

#include <QColor>
#include <QPointF>
#include <QString>

#include <vector>

namespace roundtables {

// The pictures of the dice, coin and wheel tables, drawn in code: the coin's two sides, the six dice faces,
// the animal and car brand tiles, the car and the track.
class WheelArt {
public:
    // The coin's head ("H" on gold) or tail ("T" on silver), 160 x 160.
    static engine::Sprite coinSide(bool head);
    // A die showing face 1 heart, 2 spade, 3 diamond, 4 club, 5 face, 6 flag, 100 x 100.
    static engine::Sprite diceFace(int face);
    // The die while it tumbles, 100 x 100.
    static engine::Sprite diceBlank();
    // A betting tile: its colour with an emblem at the left (the first letters of the name in a ring).
    static engine::Sprite nameTile(const QString& name, const QColor& colour, const QSize& size);
    // A round's history mark: the first letters of the name on a disc of the colour.
    static engine::Sprite badge(const QString& name, const QColor& colour);
    // The bright frame that lights a tile.
    static engine::Sprite frame(const QSize& size);
    // A car seen from above, pointing right, 120 x 60.
    static engine::Sprite car(const QColor& colour);
    // The road through points (pixels in a picture of size, y down), closed.
    static engine::Sprite track(const QSize& size, const std::vector<QPointF>& points);
};

} // namespace roundtables
