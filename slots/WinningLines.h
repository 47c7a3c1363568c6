#pragma once

#include <QString>

#include <vector>

namespace slots {

// The pay-line evaluation of one board: the winning lines in line order, their run lengths and amounts.
struct WinningLines {
    float total{0};
    std::vector<int> fillLinesIndex;
    std::vector<int> lineSize;
    std::vector<float> lineWin;
    // "Return to Player Rs: " + total + "\n\nMultipliers: " + one "Line n: xrun amount, " per line.
    QString summaryDetails;
};

} // namespace slots
