#pragma once

namespace roundtables {

// The 7 up down table: the round controller on its namespace with the down, up and seven areas, the dice
// cup that rolls the drawn total at the round end, the seats, the chips and the history strip.
class SevenUpDownScene {
public:
    static constexpr const char* Key = "SevenUpDown";

    static void build();
};

} // namespace roundtables
