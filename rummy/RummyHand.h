#pragma once

#include "rummy/HandCard.h"
#include "rummy/HandCheck.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace rummy {

// The outcome of a change to a hand: an empty error when it was made, else what was wrong with it (a
// refused move leaves the hand unchanged); cardId names the card a change added.
struct HandChange {
    QString error;
    int cardId = 0;

    bool ok() const { return error.isEmpty(); }
};

// The player's rummy hand: its cards in up to six ordered groups, the table's wild card, and the verdict
// on the hand, which every change refreshes. The groups stay compact: non-empty groups come first, in
// order, and the rest are empty.
class RummyHand {
public:
    // Refusal text when all six groups are in use.
    static inline const QString sixGroupsText = QStringLiteral("You already have 6 groups");

    // The deal: replaces the hand with these cards ordered by printed rank, then stably by suit, and split
    // into groups by suit ("rp", "bl", "rs", "bp", then printed jokers), each with a new id. Returns the
    // codes that are no card; they are left out of the hand.
    QStringList spawnCards(const QStringList& codes);
    // The table's cut card; an empty code clears it. A code that is no card clears it too and is reported:
    // only printed jokers are jokers then.
    HandChange setWildCard(const QString& code);
    // Removes every card and the wild card.
    void clear();

    // A drawn card joins the first empty group among the first five, or the fifth when all five are in use.
    HandChange addDrawnCard(const QString& code);
    // The card leaves the hand (a discard).
    HandChange removeCard(int cardId);
    // The cards, in the order given, leave their groups and form a new group in the first empty position.
    // Refused with sixGroupsText when all six groups are in use.
    HandChange groupCards(const QList<int>& cardIds);
    // The card takes the target card's place: it ends at the index the target had in the target's group,
    // and the cards between close up around it.
    HandChange moveCard(int cardId, int targetCardId);

    const HandGroups& groups() const { return m_groups; }
    // The cards in hand order: group by group.
    QList<HandCard> cards() const;
    int cardCount() const;
    // nullptr when the hand holds no card of that id.
    const HandCard* card(int cardId) const;
    bool isJoker(int cardId) const;

    const QString& wildcardName() const { return m_wildcardName; }
    int wildcardRank() const { return m_wildcardRank; }

    const HandCheck& check() const { return m_check; }
    // The hand as the server receives it: one object per non-empty group, in group order, with the group's
    // code ("card_group") and its printed codes upper-cased ("cards").
    QString cardsWithMe() const;

private:
    struct Place {
        int group = -1;
        int index = -1;
    };

    Place find(int cardId) const;
    HandCard take(Place place);
    // Closes up empty groups and judges the hand again.
    void refresh();

    HandGroups m_groups{};
    QString m_wildcardName;
    int m_wildcardRank{RummyCard::noRank};
    int m_nextId{1};
    HandCheck m_check;
};

} // namespace rummy
