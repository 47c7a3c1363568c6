#pragma once

namespace slots {

// The values a board cell can hold, given N normal symbol pictures: 0 .. N-1 are the normal symbols, and
// the three special values follow with N itself unused.
struct SymbolValues {
    explicit SymbolValues(int normalCount)
        : normalCount(normalCount), placeHolder(normalCount + 1), wildSymbol(normalCount + 2),
          scatterSymbol(normalCount + 3) {}

    bool isNormal(int value) const { return value >= 0 && value < normalCount; }

    int normalCount;
    // An empty cell while a board is composed; never shown.
    int placeHolder;
    int wildSymbol;
    // The free-spin trigger display.
    int scatterSymbol;
};

} // namespace slots
