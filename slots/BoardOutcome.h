#pragma once

#include "engine/format/Money.h"
#include "slots/SlotBoard.h"

#include <QString>

#include <vector>

namespace slots {

// What a finished board search shows. What the spin pays is the server's win, not this board's.
struct BoardOutcome {
    enum class Source {
        NoWinBoard, // the target was not above 0
        Composed,   // a board was composed for the target
        Cached,     // no board was accepted; one found earlier for the same rtp is shown again
        NotFound,   // no board was accepted and none was cached: the no-win board
    };
    enum class Error {
        None,
        NoPayLines,      // the layout has no pay lines to win on
        NoLosingSymbols, // the chosen rows use every symbol of the table: nothing is left to fill with
    };

    Source source{Source::NoWinBoard};
    Error error{Error::None};
    QString errorText;
    SlotBoard board;
    // What the board pays, by its own evaluation.
    engine::Money finalPayout;
    std::vector<int> fillLinesIndex;
    std::vector<int> lineSize;
    QString summaryDetails;
    // The text of resultSummary.
    QString resultSummary;
    // Attempts made before the search finished.
    int attempts{0};
};

} // namespace slots
