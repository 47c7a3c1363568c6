#pragma once

#include "slots/SlotCombinationCalculation.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace slots {

// The instant slot scene's symbol data: the number of normal symbol pictures, the most winning lines one
// board may carry, and the symbol table ({"symbolCount", "maxLines", "symbols": [{"imageIndex",
// "Combination", "Multiplier"}]}).
struct InstantSlotPayTable {
    // The table packaged with the client.
    static const InstantSlotPayTable& builtIn();
    // nullopt with *error set when the data is malformed: no symbol pictures, a row naming a symbol
    // outside them, a run shorter than 3, or a multiplier outside 1 .. 1000000.
    static std::optional<InstantSlotPayTable> fromJson(const QByteArray& json, QString* error);

    int symbolCount{0};
    int maxLines{9};
    std::vector<SlotCombinationCalculation::Symbol> symbols;
};

} // namespace slots
