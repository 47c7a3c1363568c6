#pragma once

namespace slots {

// The instant slot: the board of reels with its bet, layout and spin controls, the balance and the win,
// the pop-ups and the free-spin wheel, with the controller, the network component, the free-spin manager
// and the presentation on the scene root; laid out by the scene data of its key.
class InstantSlotScene {
public:
    static constexpr const char* Key = "InstantSlot";

    static void build();
};

} // namespace slots
