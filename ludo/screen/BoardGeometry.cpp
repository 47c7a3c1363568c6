/*
 * Computes positions on the board grid from data for corner 0 alone. The other corners come from
 * passing corner 0's point through turned(), so a change to the first arm, home column or yard
 * changes all four. Everything here is a pure function of its arguments.
 */
#include "ludo/screen/BoardGeometry.h"

#include "ludo/LudoBoard.h"

#include <array>

namespace ludo::BoardGeometry {

namespace {

constexpr int ArmLength = 13;
constexpr int HomeColumnLength = 5;
// Cells are numbered track first, then five home column cells per corner, then one home per
// corner: 0 to 51, 52 to 71 and 72 to 75.
constexpr int FirstHomeColumnCell = LudoBoard::trackLength;
constexpr int FirstHomeCell = FirstHomeColumnCell + LudoBoard::maxSeats * HomeColumnLength;
constexpr double YardSpread = 1.1;

QPointF square(int column, int row) {
    return {column + 0.5, row + 0.5};
}

// Corner 0's stretch of the track: up from its start cell, left along the row above its yard, and up the
// outer edge to the next corner's row.
const std::array<QPointF, ArmLength>& firstArm() {
    static const std::array<QPointF, ArmLength> arm{
        square(6, 13), square(6, 12), square(6, 11), square(6, 10), square(6, 9), square(5, 8), square(4, 8),
        square(3, 8),  square(2, 8),  square(1, 8),  square(0, 8),  square(0, 7), square(0, 6)};
    return arm;
}

} // namespace

// One turn maps (x, y) to (15 - y, x), so corner 0's start (6.5, 13.5) becomes (1.5, 6.5). The
// double modulo brings negative turns into 0 to 3: -1 becomes 3.
QPointF turned(const QPointF& point, int turns) {
    QPointF result = point;
    for (int turn = 0; turn < ((turns % 4) + 4) % 4; ++turn)
        result = QPointF(gridSize - result.y(), result.x());
    return result;
}

QPointF cellCentre(int boardCell) {
    if (boardCell >= 0 && boardCell < LudoBoard::trackLength)
        return turned(firstArm()[boardCell % ArmLength], boardCell / ArmLength);
    if (boardCell >= FirstHomeColumnCell && boardCell < FirstHomeCell) {
        // Cell 58 gives corner 1 and step 1; step 0 is the outermost square and step 4 the one
        // next to home.
        const int corner = (boardCell - FirstHomeColumnCell) / HomeColumnLength;
        const int step = (boardCell - FirstHomeColumnCell) % HomeColumnLength;
        return turned(square(7, 13 - step), corner);
    }
    if (boardCell >= FirstHomeCell && boardCell < FirstHomeCell + LudoBoard::maxSeats)
        return turned(square(7, 8), boardCell - FirstHomeCell);
    return square(7, 7);
}

QPointF yardCentre(int corner) {
    return turned(QPointF(3.0, 12.0), corner);
}

// In corner 0, tokens 0 and 1 take the upper pair and 2 and 3 the lower, even ones on the left:
// token 0 rests at (1.9, 10.9). In other corners the arrangement turns with the yard.
QPointF baseSpot(int corner, int token) {
    const double dx = (token % 2 == 0 ? -1.0 : 1.0) * YardSpread;
    const double dy = (token < 2 ? -1.0 : 1.0) * YardSpread;
    return turned(QPointF(3.0 + dx, 12.0 + dy), corner);
}

} // namespace ludo::BoardGeometry
