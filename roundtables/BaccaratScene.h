#pragma once

namespace roundtables {

// The baccarat table: the round controller on its namespace with the player, banker, tie and pair areas,
// the two hands that turn at the round end, the seats, the chips and the history strip.
class BaccaratScene {
public:
    static constexpr const char* Key = "Baccarat";

    static void build();
};

} // namespace roundtables
