#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <utility>

namespace rummy {

// One card of a rummy hand, read from its code: a two-letter suit ("rp", "bl", "rs", "bp") followed by
// the rank ("a", "2" to "10", "j", "q", "k"), or a printed joker "jkr1" / "jkr2". Rummy counts the ace
// as 1 and orders the suits as listed.
//
// A card counts as a joker when it is a printed joker or has the rank of the table's wild card; rules
// that read the printed code (the pure-sequence test, the deal order, the codes sent to the server) still
// see its own suit and rank.
class RummyCard {
public:
    // Rank value of a printed joker, and the wild rank of a table without a wild card.
    static constexpr int noRank = 0;
    // Suit order of everything that is not one of the four suits (printed jokers).
    static constexpr int noSuit = 4;

    // The card of a code in any letter case; nullopt for anything that is not a card. Underscores in the
    // rank part are ignored ("rp_10" is the ten of "rp"); the card keeps the code as given, lower-cased.
    static std::optional<RummyCard> parse(const QString& code);

    // The first two characters and the rest; both parts always exist, possibly empty.
    static std::pair<QString, QString> splitString(const QString& code);
    // Rank value of a code's rank part: "a" 1, "2".."10" their number, "j" 11, "q" 12, "k" 13, anything
    // else (printed jokers, "joker") 0. Letter case and underscores are ignored.
    static int getCardRank(const QString& code);
    // Suit order of a code's suit part: "rp" 0, "bl" 1, "rs" 2, "bp" 3, anything else 4.
    static int getSuitOrder(const QString& code);

    // The printed code in lower case, as the hand holds it.
    const QString& name() const { return m_name; }
    // The printed code in upper case, as the server receives it.
    QString serverCode() const { return m_name.toUpper(); }
    // Printed rank value (0 for a printed joker) and suit order (4 for a printed joker).
    int rank() const { return m_rank; }
    int suit() const { return m_suit; }

    bool isPrintedJoker() const { return m_rank == noRank; }
    bool isJoker(int wildRank) const { return m_rank == wildRank || isPrintedJoker(); }
    // What the card adds to a group's points: jokers 0, the ace 10, 2 to 9 their face, 10 and above 10.
    int points(int wildRank) const;

private:
    RummyCard(QString name, int rank, int suit)
        : m_name(std::move(name)), m_rank(static_cast<std::uint8_t>(rank)),
          m_suit(static_cast<std::uint8_t>(suit)) {}

    QString m_name;
    std::uint8_t m_rank{noRank};
    std::uint8_t m_suit{noSuit};
};

} // namespace rummy
