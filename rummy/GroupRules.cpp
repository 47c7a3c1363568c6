/*
 * Classifies a group of cards as a sequence, a set or invalid by collecting ranks and suits in bit
 * masks. verdict() tries the sequence rules first and the set rule only when they fail, then adds
 * points and card count. isSequence() screens the shape before it tries the pure and then the
 * joker-filled run.
 */
#include "rummy/GroupRules.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace rummy {

// Ranks are kept as bit masks: bit r is rank r, bit 14 is the ace counted high.
namespace {
constexpr std::uint32_t aceLow = 1u << 1;
constexpr std::uint32_t aceHigh = 1u << 14;
constexpr int jokerSuit = RummyCard::noSuit + 1;

// Moves the ace from bit 1 to bit 14, so ace, queen, king become 12, 13, 14. Bit 14 is set
// regardless, so callers first check that an ace is present.
std::uint32_t withAceHigh(std::uint32_t ranks) {
    return (ranks & ~aceLow) | aceHigh;
}

bool isRun(std::uint32_t ranks) {
    // Shifts the lowest rank to bit 0; adding 1 then clears an unbroken block. Ranks 4, 5, 6 give
    // 111 & 1000 = 0, while 4, 5, 7 give 1011 & 1100, not 0. ranks must not be 0, as the shift
    // would be by the full 32 bits.
    const std::uint32_t shifted = ranks >> std::countr_zero(ranks);
    return (shifted & (shifted + 1)) == 0;
}

// Ranks missing between the lowest and the highest rank present.
int gaps(std::uint32_t ranks) {
    // For 5, 6, 8 the span is 9 - 5 = 4, less 3 ranks present: one gap.
    const int span = std::bit_width(ranks) - std::countr_zero(ranks);
    return span - std::popcount(ranks);
}

// The non-jokers share one suit and differ in rank, and there is at least one of them.
bool hasSequenceShape(GroupRules::Cards group, int wildRank) {
    int suit = -1;
    std::uint32_t ranks = 0;
    for (const HandCard& held : group) {
        if (held.card.isJoker(wildRank))
            continue;
        const std::uint32_t bit = 1u << held.card.rank();
        if (ranks & bit)
            return false;
        if (suit >= 0 && held.card.suit() != suit)
            return false;
        suit = held.card.suit();
        ranks |= bit;
    }
    return ranks != 0;
}
} // namespace

GroupVerdict GroupRules::verdict(Cards group, int wildRank) {
    GroupVerdict result;
    result.kind = isSequence(group, wildRank);
    if (result.kind == GroupKind::Invalid && areAllCardsSameRank(group, wildRank))
        result.kind = GroupKind::Set;
    result.points = points(group, wildRank);
    result.cards = int(group.size());
    return result;
}

GroupKind GroupRules::isSequence(Cards group, int wildRank) {
    if (group.size() < 3 || !hasSequenceShape(group, wildRank))
        return GroupKind::Invalid;
    // Tried before jokers are considered, so a wild card in its natural place keeps the run pure:
    // with wild rank 7, a 6, 7, 8 of one suit is pure.
    if (checkSequenceWithoutJokers(group))
        return GroupKind::PureSequence;
    if (countJokers(group, wildRank) > 0 && checkSequenceWithJokers(group, wildRank))
        return GroupKind::ImpureSequence;
    return GroupKind::Invalid;
}

bool GroupRules::checkSequenceWithoutJokers(Cards group) {
    if (group.empty())
        return false;
    const int suit = group.front().card.suit();
    std::uint32_t ranks = 0;
    for (const HandCard& held : group) {
        const std::uint32_t bit = 1u << held.card.rank();
        if (held.card.suit() != suit || held.card.isPrintedJoker() || (ranks & bit))
            return false;
        ranks |= bit;
    }
    return isRun(ranks) || ((ranks & aceLow) && isRun(withAceHigh(ranks)));
}

// Looks at ranks only; isSequence() has already checked the suits through hasSequenceShape().
bool GroupRules::checkSequenceWithJokers(Cards group, int wildRank) {
    std::uint32_t ranks = 0;
    int jokers = 0;
    for (const HandCard& held : group) {
        if (held.card.isJoker(wildRank)) {
            ++jokers;
            continue;
        }
        const std::uint32_t bit = 1u << held.card.rank();
        if (ranks & bit)
            return false;
        ranks |= bit;
    }
    if (ranks == 0)
        return false;
    int missing = gaps(ranks);
    // Ace and king with one joker: 11 gaps with the ace low, none with it high, so the group
    // passes. Jokers beyond the gaps are allowed.
    if (ranks & aceLow)
        missing = std::min(missing, gaps(withAceHigh(ranks)));
    return missing <= jokers;
}

bool GroupRules::areAllCardsSameRank(Cards group, int wildRank) {
    if (group.size() < 3)
        return false;
    std::uint32_t suits = 0;
    int rank = -1;
    for (const HandCard& held : group) {
        const bool joker = held.card.isJoker(wildRank);
        // All jokers share one bit, so a second joker fails just like a repeated suit. A group of
        // three therefore has at least two real cards to compare.
        const std::uint32_t bit = 1u << (joker ? jokerSuit : held.card.suit());
        if (suits & bit)
            return false;
        suits |= bit;
        if (joker)
            continue;
        if (rank >= 0 && held.card.rank() != rank)
            return false;
        rank = held.card.rank();
    }
    return true;
}

int GroupRules::countJokers(Cards group, int wildRank) {
    return int(std::count_if(group.begin(), group.end(),
                             [wildRank](const HandCard& held) { return held.card.isJoker(wildRank); }));
}

int GroupRules::points(Cards group, int wildRank) {
    int sum = 0;
    for (const HandCard& held : group)
        sum += held.card.points(wildRank);
    return sum;
}

} // namespace rummy
