#pragma once

namespace rummy {

// The points table: six seats with their timers, the closed deck, the open pile, the wild card, the finish
// slot, the player's hand with its group labels and ticks, the action buttons, the drop and finish
// dialogs and the result panel, with the table connection and the hand manager; laid out by the scene
// data of its key.
class RummyTableScene {
public:
    static constexpr const char* Key = "Rummy_13";
    static constexpr int seats = 6;

    static void build();
};

} // namespace rummy
