#pragma once

#include <QPointF>

namespace ludo {

// Where the board's cells are on its 15 x 15 grid, in grid units (x right, y down, the top-left corner at
// 0, 0; a square's centre at column + 0.5, row + 0.5). Corner 0, the user's, is the bottom-left yard;
// corners 1 to 3 follow clockwise, each the previous one turned a quarter round the centre, so the track
// cells of LudoBoard::cellOf() run clockwise from corner 0's start cell.
namespace BoardGeometry {

constexpr int gridSize = 15;

// The centre of a board cell of LudoBoard::cellOf() (0 to 75); the board's centre for any other value.
QPointF cellCentre(int boardCell);
// One of the four resting places of a corner's tokens in its yard.
QPointF baseSpot(int corner, int token);
// The centre of a corner's yard.
QPointF yardCentre(int corner);
// A grid point turned a quarter clockwise round the board's centre, turns times.
QPointF turned(const QPointF& point, int turns);

} // namespace BoardGeometry

} // namespace ludo
