#pragma once

#include "rummy/GroupVerdict.h"
#include "rummy/HandCard.h"

#include <span>

namespace rummy {

// The rules for one group of a hand. wildRank is the rank of the table's wild card (0 without one);
// every card of that rank and every printed joker is a joker.
class GroupRules {
public:
    using Cards = std::span<const HandCard>;

    // The group's kind and points: a sequence when it is one, else a set when it is one, else invalid.
    static GroupVerdict verdict(Cards group, int wildRank);

    // A sequence holds at least 3 cards whose non-jokers share one suit and differ in rank. It is pure when
    // the printed cards alone form the run, else impure when the jokers fill its gaps. An ace counts low or
    // high, whichever makes the run; a run never wraps from the king to the two.
    static GroupKind isSequence(Cards group, int wildRank);
    // The printed cards (wild cards at their own rank and suit) form a run of one suit.
    static bool checkSequenceWithoutJokers(Cards group);
    // The gaps between the non-joker ranks add up to no more than the jokers that fill them.
    static bool checkSequenceWithJokers(Cards group, int wildRank);
    // A set holds 3 to 5 cards of different suits, jokers counting as one suit of their own (so at most one
    // joker), and its non-jokers share one rank.
    static bool areAllCardsSameRank(Cards group, int wildRank);

    static int countJokers(Cards group, int wildRank);
    static int points(Cards group, int wildRank);
};

} // namespace rummy
