#pragma once

namespace cardtables {

// The teen patti scene: it opens on the table choice (the public list, the private and the custom-boot
// panels) and, once a table is chosen, shows the table with its five seats, the pot, the action panel,
// the side show and show panels; laid out by the scene data of its key.
class TeenPattiScene {
public:
    static constexpr const char* Key = "TeenPatti_GamePlay";
    static constexpr int seatCount = 5;

    static void build();
};

} // namespace cardtables
