#pragma once

namespace roundtables {

// The head and tail table: the round controller on its namespace with the head and tail areas, the coin that
// is tossed, the seats, the chips and the history strip; laid out by the scene data of its key.
class HeadTailScene {
public:
    static constexpr const char* Key = "HeadTail";

    static void build();
};

} // namespace roundtables
