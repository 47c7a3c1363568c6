#pragma once

namespace slotroom {

// The timed slot room: the kit's five reels of three rows on the board with the server's pay lines over
// them, the timer, the bet panel and the win, the player's bar, the place-bet banner and the result
// pop-ups, with SlotManager and the kit's machine on the scene root; laid out by the scene data of its key.
class SlotRoomScene {
public:
    static constexpr const char* Key = "SlotGame";

    static void build();
};

} // namespace slotroom
