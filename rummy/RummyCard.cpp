/*
 * Reads card codes whose first two characters give the suit and the rest the rank, ignoring case
 * and underscores. parse() builds a card from them, while getCardRank() and getSuitOrder() read
 * one part without building a card.
 */
#include "rummy/RummyCard.h"

#include <array>

namespace rummy {

namespace {
constexpr std::array<const char*, 4> suitCodes{"rp", "bl", "rs", "bp"};
// The index is the rank; the blank at 0 is a filler that the search skips by starting at 1.
constexpr std::array<const char*, 14> rankTexts{"",  "a", "2", "3",  "4", "5", "6",
                                                "7", "8", "9", "10", "j", "q", "k"};

QString withoutUnderscores(QString text) {
    text.remove(QLatin1Char('_'));
    return text;
}

int rankOfText(const QString& rankPart) {
    const QString text = withoutUnderscores(rankPart).toLower();
    for (int rank = 1; rank < int(rankTexts.size()); ++rank) {
        if (text == QLatin1String(rankTexts[rank]))
            return rank;
    }
    return RummyCard::noRank;
}

int suitOfText(const QString& suitPart) {
    const QString text = withoutUnderscores(suitPart).toLower();
    for (int suit = 0; suit < int(suitCodes.size()); ++suit) {
        if (text == QLatin1String(suitCodes[suit]))
            return suit;
    }
    return RummyCard::noSuit;
}
} // namespace

std::optional<RummyCard> RummyCard::parse(const QString& code) {
    QString name = code.toLower();
    // The joker codes have no suit or rank text, so they must be caught before the split.
    if (name == QLatin1String("jkr1") || name == QLatin1String("jkr2"))
        return RummyCard(std::move(name), noRank, noSuit);
    // For "rp_10" the parts are "rp" and "_10", and the underscore is dropped later.
    const auto [suitPart, rankPart] = splitString(name);
    const int suit = suitOfText(suitPart);
    const int rank = rankOfText(rankPart);
    if (suit == noSuit || rank == noRank)
        return std::nullopt;
    return RummyCard(std::move(name), rank, suit);
}

std::pair<QString, QString> RummyCard::splitString(const QString& code) {
    return {code.left(2), code.mid(2)};
}

int RummyCard::getCardRank(const QString& code) {
    return rankOfText(splitString(code).second);
}

int RummyCard::getSuitOrder(const QString& code) {
    return suitOfText(splitString(code).first);
}

int RummyCard::points(int wildRank) const {
    // Comes first, so a joker scores 0 whatever its rank. Otherwise a 7 scores 7, and an ace or a
    // king 10.
    if (isJoker(wildRank))
        return 0;
    if (m_rank == 1 || m_rank >= 10)
        return 10;
    return m_rank;
}

} // namespace rummy
