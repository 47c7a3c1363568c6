#pragma once

#include "engine/format/Money.h"

#include <QString>

#include <vector>

namespace slots {

// The pay-line evaluation of one board: the winning lines in line order, their run lengths and amounts.
// The total is what the lines pay together, rounded once to the cent (see BetPerLine); each line's amount
// is its own exact worth.
struct WinningLines {
    engine::Money total;
    std::vector<int> fillLinesIndex;
    std::vector<int> lineSize;
    std::vector<engine::Money> lineWin;
    // "Return to Player Rs: " + total + "\n\nMultipliers: " + one "Line n: xrun amount, " per line.
    QString summaryDetails;
};

} // namespace slots
