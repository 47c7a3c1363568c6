#pragma once

namespace roundtables {

// The jackpot teen patti table: the round controller on its namespace with the six hand-category areas
// and the other players' growing totals, the three cards that turn at the round end, the chips and the
// history strip of past categories; no chip flies and no simulated players sit at it.
class JackpotTeenPattiScene {
public:
    static constexpr const char* Key = "JackpotTeenPatti";

    static void build();
};

} // namespace roundtables
