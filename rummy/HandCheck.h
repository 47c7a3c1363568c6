#pragma once

#include "rummy/GroupVerdict.h"
#include "rummy/HandCard.h"

#include <QString>

#include <array>

namespace rummy {

// The verdict on a whole hand: one verdict per group position, the hand's counters, the group labels and
// ticks the table shows, the declaration verdict and the group codes the server receives.
struct HandCheck {
    // Judges every group position in order; empty positions are invalid and count in nothing.
    static HandCheck checkAfterEveryMove(const HandGroups& groups, int wildRank);

    // The declaration is valid when 13 or 14 cards lie in valid groups and isvaliddeclare() holds. Judge
    // the hand being declared, i.e. after the finishing card has left it.
    bool isValidDeclaration() const {
        return (numOfMatchCards == 13 || numOfMatchCards == 14) && isvaliddeclare();
    }
    // At least one pure sequence, and a second sequence of either kind.
    bool isvaliddeclare() const {
        return numberofpuresequence >= 1 && (numberofpuresequence >= 2 || numberofimpuresequence >= 1);
    }

    // "Pure Sequence(12)", "Impure Sequence(7)", "Set(30)", or the bare kind once the hand meets the
    // sequence requirement (isValid); "Invalid (n)" for an invalid or empty position at all times.
    // Positions outside 0 to 5 read as empty ones, here and in groupCode().
    QString label(int group) const;
    // The tournament table's label: a valid group carries no points, "Pure Sequence (0)",
    // "Impure Sequence (0)", "Pure Set (0)" or, for a set holding a joker, "Impure Set (0)"; an invalid
    // one reads as in label().
    QString zeroPointLabel(int group, bool setHoldsJoker) const;
    // "5" for a sequence in a hand that holds a pure sequence, "6" for a set in a hand that meets the
    // sequence requirement, "0" for anything else.
    QString groupCode(int group) const;

    bool pureSequenceTick() const { return numberofpuresequence > 0; }
    bool sequenceTick() const { return numberofimpuresequence > 0; }
    // Every non-empty group is valid.
    bool scoreTick() const { return numoflist == numofmatch; }

    // Per group position (check1 to check6): valid() also picks the label's green or red panel.
    std::array<GroupVerdict, maxHandGroups> verdicts{};
    int numoflist = 0;
    int numofmatch = 0;
    int numOfMatchCards = 0;
    int numberofpuresequence = 0;
    int numberofimpuresequence = 0;
    int seqcheck = 0;
    int setcheck = 0;
    // The hand meets the sequence requirement: two pure sequences, or one pure and at least one impure.
    bool isValid = false;
};

} // namespace rummy
