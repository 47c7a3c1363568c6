/*
 * Turns card codes into numbers and names the hand they make, and works out the amount of a slider
 * raise. Codes are first brought to one spelling, then split into a two-character suit and a rank.
 * evaluate() sorts the ranks, counts the equal ones and returns at the first pattern that fits, so
 * the order of its tests is part of the result. No state is kept between calls.
 */
#include "cardtables/poker/PokerRules.h"

#include "cardtables/poker/PokerLog.h"
#include "core/config/Configuration.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace cardtables::PokerRules {

namespace {

using Config = core::Configuration;

// Needs ascending input. 9 10 11 passes, while a repeated value such as 9 9 10 breaks the run.
bool allConsecutive(const std::vector<int>& sorted) {
    for (size_t i = 1; i < sorted.size(); ++i)
        if (sorted[i] != sorted[i - 1] + 1)
            return false;
    return true;
}

// Compares the first two characters exactly, so the codes must already be normalised or a
// difference in case would count as another suit.
bool oneSuit(const QStringList& cards) {
    for (const QString& card : cards)
        if (card.left(2) != cards.front().left(2))
            return false;
    return true;
}

// Needs sorted input, so that equal values stand side by side. The extra step after a match keeps
// a card from serving in two pairs: 5 5 9 9 13 gives 2, 7 7 7 gives 1 and 7 7 7 7 gives 2.
int pairsOfNeighbours(const std::vector<int>& sorted) {
    int pairs = 0;
    for (size_t i = 1; i < sorted.size(); ++i)
        if (sorted[i] == sorted[i - 1]) {
            ++pairs;
            ++i;
        }
    return pairs;
}

} // namespace

QString normalisedCard(const QString& code) {
    return code.toLower().remove(QLatin1Char('_'));
}

std::optional<int> cardValue(const QString& code) {
    static const std::map<QString, int> ranks{
        {QStringLiteral("a"), 14}, {QStringLiteral("k"), 13},  {QStringLiteral("q"), 12},
        {QStringLiteral("j"), 11}, {QStringLiteral("10"), 10}, {QStringLiteral("9"), 9},
        {QStringLiteral("8"), 8},  {QStringLiteral("7"), 7},   {QStringLiteral("6"), 6},
        {QStringLiteral("5"), 5},  {QStringLiteral("4"), 4},   {QStringLiteral("3"), 3},
        {QStringLiteral("2"), 2}};
    // What follows the suit is the rank: "RP_10" becomes "rp10", then "10", and gives 10. A code
    // of two characters or fewer leaves an empty rank, which is not in the map.
    const auto found = ranks.find(normalisedCard(code).mid(2));
    if (found == ranks.end())
        return std::nullopt;
    return found->second;
}

int cardValueSum(const QStringList& cards) {
    int sum = 0;
    for (const QString& card : cards)
        sum += cardValue(card).value_or(0);
    return sum;
}

// One unreadable card voids the whole hand, unlike cardValueSum(), which merely skips it.
std::optional<HandRank> evaluate(const QStringList& hand) {
    if (hand.isEmpty())
        return std::nullopt;
    QStringList cards;
    std::vector<int> values;
    for (const QString& card : hand) {
        const std::optional<int> value = cardValue(card);
        if (!value) {
            qCWarning(lcPoker).noquote() << "Invalid card rank: " + normalisedCard(card).mid(2);
            return std::nullopt;
        }
        cards.push_back(normalisedCard(card));
        values.push_back(*value);
    }
    std::sort(values.begin(), values.end());
    std::map<int, int> counts;
    for (int value : values)
        ++counts[value];
    const auto some = [&counts](auto test) {
        return std::any_of(counts.begin(), counts.end(), [&test](const auto& entry) { return test(entry); });
    };

    // Two cards are settled here, because two hole cards of one suit would otherwise pass the
    // flush test below.
    if (cards.size() == 2)
        return values[0] == values[1] ? HandRank{Config::pair, QStringLiteral("PAIR")}
                                      : HandRank{Config::highCARD, QStringLiteral("HIGH CARD")};
    const bool flush = oneSuit(cards);
    const bool straight = allConsecutive(values);
    // Must come before the straight flush, which the same cards also satisfy.
    if (flush && straight && values.back() == 14)
        return HandRank{Config::royalFLUSH, QString()};
    if (flush && straight)
        return HandRank{Config::straightFLUSH, QStringLiteral("STRAIGHT FLUSH")};
    if (some([](const auto& e) { return e.second == 4; }))
        return HandRank{Config::fourOFAKIND, QStringLiteral("FOUR OF A KIND")};
    // The second group must have another value, or the three cards would serve as their own pair.
    // 9 9 9 4 4 fits, and so do two threes. The init-capture is there because a C++17 lambda
    // cannot capture a structured binding directly.
    for (const auto& [value, count] : counts)
        if (count == 3 && some([value = value](const auto& e) { return e.first != value && e.second >= 2; }))
            return HandRank{Config::fullHOUSE, QStringLiteral("FULL HOUSE")};
    if (flush)
        return HandRank{Config::flush, QStringLiteral("FLUSH")};
    if (straight)
        return HandRank{Config::straight, QStringLiteral("STRAIGHT")};
    // Testing this before three of a kind loses nothing: three alike count as one pair here, and
    // three with a separate pair has already returned as a full house.
    if (pairsOfNeighbours(values) >= 2)
        return HandRank{Config::twoPAIR, QStringLiteral("TWO PAIR")};
    if (some([](const auto& e) { return e.second == 3; }))
        return HandRank{Config::threeOFKIND, QStringLiteral("THREE OF KIND")};
    if (some([](const auto& e) { return e.second >= 2; }))
        return HandRank{Config::pair, QStringLiteral("PAIR")};
    return HandRank{Config::highCARD, QStringLiteral("HIGH CARD")};
}

// A bet of 40 with the slider at 25 gives 40 x 125 / 100 = 50. A slider value above 100 is held at
// 100, which doubles the bet.
engine::Money sliderRaiseAmount(float sliderValue, engine::Money baseAmount) {
    const qint64 percent = std::clamp<qint64>(std::lround(sliderValue), 0, 100);
    // Beyond the range of amounts the raise stays at the bet.
    const engine::Money raised = baseAmount.scaled(100 + percent, 100).value_or(baseAmount);
    return engine::Money::fromCents(raised.roundedCents());
}

} // namespace cardtables::PokerRules
