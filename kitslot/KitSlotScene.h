#pragma once

namespace kitslot {

// The kit's own slot machine on local play coins: five reels of three rows with three lines, a pay table
// with a scatter that gives free spins, auto spins, and the meta-game around it: the daily fortune wheel,
// the timed deal, the shop and the chest game that comes every few spins. Laid out by the scene data of its
// key; nothing in it touches the app's wallet.
class KitSlotScene {
public:
    static constexpr const char* Key = "KitSlot";
    // The purse's stored key: the scene's own play coins.
    static constexpr const char* CoinsKey = "tv_slot_coins";

    static void build();
};

} // namespace kitslot
