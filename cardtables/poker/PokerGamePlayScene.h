#pragma once

namespace cardtables {

// The poker scene: the room list (PokerTableListing) over the hold'em table with its five seats, the
// board, the action panels and the PokerGameSocketManager controller, which wakes when a room is chosen;
// the scene's own socket connection sits on its root. Laid out by the scene data of its key.
class PokerGamePlayScene {
public:
    static constexpr const char* Key = "PokerGamePlay";
    static constexpr int seatCount = 5;
    static constexpr int boardCards = 5;

    static void build();
};

} // namespace cardtables
