#pragma once

namespace roundtables {

// The andar bahar table: the round controller on its namespace with the andar and bahar areas, the joker,
// the dealt rows, the seats, the chips and the history strip; laid out by the scene data of its key.
class AndarBaharScene {
public:
    static constexpr const char* Key = "AndarBahar";

    static void build();
};

} // namespace roundtables
