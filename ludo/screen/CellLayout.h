#pragma once

#include <QPointF>

#include <vector>

namespace ludo {

// How the tokens standing on one cell share it, in the order they stand there.
struct CellSlot {
    QPointF offset;
    // Added to the cell's drawing order: higher draws above.
    int order = 0;
    float scale = 1.0f;
};

// The places of count tokens on one cell (offsets in board pixels of a full-size cell, y up). Eight or more
// tokens get no places: they stay where they stand.
std::vector<CellSlot> cellLayout(int count);

} // namespace ludo
