#pragma once

namespace rummy {

// The deals lobby: the list of deals tables with their play buttons and the way back home; laid out by
// the scene data of its key.
class DealTableScene {
public:
    static constexpr const char* Key = "Join_Table(Deal)";

    static void build();
};

} // namespace rummy
