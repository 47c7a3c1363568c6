#pragma once

namespace rummy {

// The private points table panel: the balance, the boot slider with its bounds and a typed boot, the
// create button, the code to join with its button, and the way back home; laid out by the scene data of
// its key.
class PrivateTableScene {
public:
    static constexpr const char* Key = "PrivateTable";

    static void build();
};

} // namespace rummy
