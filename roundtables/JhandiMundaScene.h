#pragma once

namespace roundtables {

// The jhandi munda table: the round controller with the six face areas, the bowl of six dice and the row of
// slots above each face, the seats, the chips and the history strip.
class JhandiMundaScene {
public:
    static constexpr const char* Key = "JhandiMunda";

    static void build();
};

} // namespace roundtables
