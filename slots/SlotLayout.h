#pragma once

#include "slots/BoardLayout.h"

#include <vector>

namespace slots {

// One board shape and its pay lines. Element c of a line is the row of the line's cell in column c; line
// numbers in texts and drawings are positions in Lines, from 0.
struct SlotLayout {
    int linesCount() const { return static_cast<int>(lines.size()); }

    BoardLayout layout{BoardLayout::Layout3x5};
    int row{0};
    int column{0};
    std::vector<std::vector<int>> lines;
};

} // namespace slots
