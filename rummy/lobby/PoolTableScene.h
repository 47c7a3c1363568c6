#pragma once

namespace rummy {

// The pool lobby: the table size choice, the list of pools with their play buttons, and the way back
// home; laid out by the scene data of its key.
class PoolTableScene {
public:
    static constexpr const char* Key = "Join_Table(Pool)";

    static void build();
};

} // namespace rummy
