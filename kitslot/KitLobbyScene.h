#pragma once

namespace kitslot {

// The kit's lobby, the scene of the home tile "Kit Slot": a card per kit machine, locked until the
// player's level reaches the machine's, the purse and the level shared by every machine, the daily reward
// window (shown by itself when the day's reward is ready) and the links to the app's store page and
// support. Back returns to the home screen.
class KitLobbyScene {
public:
    static constexpr const char* Key = "KitSlot";

    static void build();
};

} // namespace kitslot
