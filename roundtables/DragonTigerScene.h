#pragma once

namespace roundtables {

// The dragon tiger table: the round controller on its namespace with the dragon, tiger and tie areas, the
// two cards that turn at the round end, the seats, the chips and the history strip.
class DragonTigerScene {
public:
    static constexpr const char* Key = "DragonTiger";

    static void build();
};

} // namespace roundtables
