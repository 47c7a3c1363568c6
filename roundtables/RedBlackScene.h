#pragma once

namespace roundtables {

// The red and black table: the round controller on its namespace with the colour and hand-category areas,
// the three cards that turn at the round end, the seats, the chips and the history strip.
class RedBlackScene {
public:
    static constexpr const char* Key = "RedBlack";

    static void build();
};

} // namespace roundtables
