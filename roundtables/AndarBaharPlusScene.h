#pragma once

namespace roundtables {

// The andar bahar plus table: the round controller on its namespace with the 24 option buttons, the
// countdown ring, the joker, andar and bahar reels, the own win, the chips and the strip of past jokers;
// no simulated players sit at it.
class AndarBaharPlusScene {
public:
    static constexpr const char* Key = "AndarBaharPlus";

    static void build();
};

} // namespace roundtables
