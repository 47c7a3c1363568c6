#pragma once

#include "rummy/table/RummyTableKind.h"

namespace rummy {

// The points table: six seats with their timers, the closed deck, the open pile, the wild card, the finish
// slot, the player's hand with its group labels and ticks, the action buttons, the drop and finish
// dialogs and the result panel, with the table connection and the hand manager; laid out by the scene
// data of its key. The pool ("Pool_Rummy") and deals ("DealRummy") tables are the same table
// run by their kinds.
class RummyTableScene {
public:
    static constexpr const char* Key = "Rummy_13";
    static constexpr const char* PoolKey = "Pool_Rummy";
    static constexpr const char* DealsKey = "DealRummy";
    static constexpr const char* TournamentKey = "Tournament_Rummy";
    static constexpr int seats = 6;

    static void build();
    static void buildPool();
    static void buildDeals();
    static void buildTournament();

private:
    static void buildFor(const RummyTableKind& kind);
};

} // namespace rummy
