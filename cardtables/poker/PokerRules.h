#pragma once

#include "engine/format/Money.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace cardtables {

// The poker table's pure rules: card values, the label and code of the player's own hand, the raise the
// slider offers.
namespace PokerRules {

struct HandRank {
    // One of Configuration's poker rank constants, sent as the "chaal"'s rule.
    int code = 0;
    // Empty for a royal flush, which keeps the label shown before.
    QString label;
};

// The rank value of a card code ("rp10", "bla"): ace 14, king 13 ... "2" 2; nullopt for an unknown rank.
std::optional<int> cardValue(const QString& code);
// The hand of the hole cards followed by the board cards; nullopt (logged as "Invalid card rank: ")
// when a card's rank is unknown.
std::optional<HandRank> evaluate(const QStringList& cards);
// The plain sum of the card values, sent as the "chaal"'s value; unknown ranks count nothing.
int cardValueSum(const QStringList& cards);
// A card code as the hand and the deck compare it: lower case without "_".
QString normalisedCard(const QString& code);

// The slider raise for slider value v (0..100, taken as a whole percent) over the player's own bet so far:
// (v / 100 + 1) x bet, to the cent, halves away from zero.
engine::Money sliderRaiseAmount(float sliderValue, engine::Money baseAmount);

} // namespace PokerRules

} // namespace cardtables
