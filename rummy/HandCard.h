#pragma once

#include "rummy/RummyCard.h"

#include <array>
#include <vector>

namespace rummy {

// A card held in a hand. The id names it for the hand's whole life, since two decks give a hand two cards
// of the same code.
struct HandCard {
    int id = 0;
    RummyCard card;
};

// The hand is divided into at most six ordered groups (list1 to list6).
inline constexpr int maxHandGroups = 6;
using HandGroup = std::vector<HandCard>;
using HandGroups = std::array<HandGroup, maxHandGroups>;

} // namespace rummy
