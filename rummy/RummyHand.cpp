/*
 * Keeps a hand as six groups of cards with ids and judges it again after each change. A change to
 * the cards edits m_groups and then calls refresh(), which moves empty groups to the back and
 * renews m_check. The next change reads the number of groups in use from that verdict, so an edit
 * without refresh() would leave later calls choosing a group from an outdated count.
 */
#include "rummy/RummyHand.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace rummy {

namespace {
void SortSequence(std::vector<HandCard>& cards) {
    std::stable_sort(cards.begin(), cards.end(),
                     [](const HandCard& a, const HandCard& b) { return a.card.rank() < b.card.rank(); });
}

void SortCorrectOrder(std::vector<HandCard>& cards) {
    std::stable_sort(cards.begin(), cards.end(),
                     [](const HandCard& a, const HandCard& b) { return a.card.suit() < b.card.suit(); });
}

// Suits 0 to 3 go to groups 1 to 4, printed jokers to group 5; group 6 stays empty.
void SplitCardsIntoGroups(std::vector<HandCard>& cards, HandGroups& groups) {
    for (HandCard& held : cards)
        groups[held.card.suit()].push_back(std::move(held));
}

QString unknownCodeText(const QString& code) {
    return QStringLiteral("Unknown card code: \"%1\"").arg(code);
}

QString noCardText(int cardId) {
    return QStringLiteral("No card %1 in the hand").arg(cardId);
}
} // namespace

QStringList RummyHand::spawnCards(const QStringList& codes) {
    QStringList refused;
    std::vector<HandCard> dealt;
    for (const QString& code : codes) {
        // Refused codes use up no id. m_nextId keeps counting across deals, so an id from an
        // earlier hand does not match a new card.
        if (const auto card = RummyCard::parse(code))
            dealt.push_back({m_nextId++, *card});
        else
            refused.append(code);
    }
    // Rank first, suit second: the second sort is stable and keeps the rank order within a suit.
    // From "bl3", "rpk", "rp2" the first gives rp2, bl3, rpk and the second rp2, rpk, bl3.
    SortSequence(dealt);
    SortCorrectOrder(dealt);
    m_groups = {};
    SplitCardsIntoGroups(dealt, m_groups);
    refresh();
    return refused;
}

HandChange RummyHand::setWildCard(const QString& code) {
    const auto card = RummyCard::parse(code);
    // A printed joker as cut card has rank 0, the same as noRank: its name is kept, but it makes
    // no further cards jokers.
    m_wildcardName = card ? card->name() : QString();
    m_wildcardRank = card ? card->rank() : RummyCard::noRank;
    // Runs for a bad code too, because the old wild rank is already gone and the verdict depends
    // on it.
    refresh();
    if (!card && !code.isEmpty())
        return {unknownCodeText(code)};
    return {};
}

void RummyHand::clear() {
    m_groups = {};
    m_wildcardName.clear();
    m_wildcardRank = RummyCard::noRank;
    refresh();
}

HandChange RummyHand::addDrawnCard(const QString& code) {
    const auto card = RummyCard::parse(code);
    if (!card)
        return {unknownCodeText(code)};
    const int fifth = 4;
    // The groups in use sit in front, so their number is also the index of the first empty one: 3
    // in use gives index 3, while 5 or 6 give index 4.
    const int group = std::min(m_check.numoflist, fifth);
    const int id = m_nextId++;
    m_groups[group].push_back({id, *card});
    refresh();
    return {{}, id};
}

HandChange RummyHand::removeCard(int cardId) {
    const Place place = find(cardId);
    if (place.group < 0)
        return {noCardText(cardId)};
    take(place);
    refresh();
    return {};
}

HandChange RummyHand::groupCards(const QList<int>& cardIds) {
    if (cardIds.isEmpty())
        return {QStringLiteral("No cards selected")};
    // The whole selection is checked before a card is taken, so one unknown id leaves the hand as
    // it was.
    for (int cardId : cardIds) {
        if (find(cardId).group < 0)
            return {noCardText(cardId)};
    }
    if (m_check.numoflist >= maxHandGroups)
        return {sixGroupsText};
    HandGroup formed;
    for (int cardId : cardIds) {
        // Looked up afresh, since a take shifts the cards behind it. An id given twice is not
        // found the second time and is skipped.
        const Place place = find(cardId);
        if (place.group >= 0)
            formed.push_back(take(place));
    }
    // Taking the cards may have emptied an earlier group; the new group then goes into that
    // position.
    const auto empty =
        std::find_if(m_groups.begin(), m_groups.end(), [](const HandGroup& g) { return g.empty(); });
    *empty = std::move(formed);
    refresh();
    return {};
}

HandChange RummyHand::moveCard(int cardId, int targetCardId) {
    const Place from = find(cardId);
    const Place to = find(targetCardId);
    if (from.group < 0)
        return {noCardText(cardId)};
    if (to.group < 0)
        return {noCardText(targetCardId)};
    if (cardId == targetCardId)
        return {};
    HandCard moved = take(from);
    HandGroup& target = m_groups[to.group];
    // Uses the index the target had before the take. In a, b, c, d, moving a onto c leaves b, c, d
    // and inserts at 2: b, c, a, d.
    target.insert(target.begin() + std::min<std::size_t>(to.index, target.size()), std::move(moved));
    refresh();
    return {};
}

QList<HandCard> RummyHand::cards() const {
    QList<HandCard> all;
    for (const HandGroup& group : m_groups)
        all.append(QList<HandCard>(group.begin(), group.end()));
    return all;
}

int RummyHand::cardCount() const {
    int count = 0;
    for (const HandGroup& group : m_groups)
        count += int(group.size());
    return count;
}

const HandCard* RummyHand::card(int cardId) const {
    const Place place = find(cardId);
    // The pointer leads into m_groups, so do not keep it across a change to the hand.
    return place.group < 0 ? nullptr : &m_groups[place.group][place.index];
}

bool RummyHand::isJoker(int cardId) const {
    const HandCard* held = card(cardId);
    return held && held->card.isJoker(m_wildcardRank);
}

QString RummyHand::cardsWithMe() const {
    QStringList groupTexts;
    for (int i = 0; i < maxHandGroups; ++i) {
        if (m_groups[i].empty())
            continue;
        nlohmann::ordered_json group;
        group["card_group"] = m_check.groupCode(i).toStdString();
        group["cards"] = nlohmann::ordered_json::array();
        for (const HandCard& held : m_groups[i])
            group["cards"].push_back(held.card.serverCode().toStdString());
        groupTexts.append(QString::fromStdString(group.dump()));
    }
    return QLatin1Char('[') + groupTexts.join(QLatin1Char(',')) + QLatin1Char(']');
}

RummyHand::Place RummyHand::find(int cardId) const {
    for (int g = 0; g < maxHandGroups; ++g) {
        const HandGroup& group = m_groups[g];
        for (int i = 0; i < int(group.size()); ++i) {
            if (group[i].id == cardId)
                return {g, i};
        }
    }
    return {};
}

// Expects a place that find() has just returned. An emptied group stays in its slot until
// refresh(), so other group indexes still hold.
HandCard RummyHand::take(Place place) {
    HandGroup& group = m_groups[place.group];
    HandCard held = std::move(group[place.index]);
    group.erase(group.begin() + place.index);
    return held;
}

void RummyHand::refresh() {
    // Packing comes before judging, so that group positions in the verdict match m_groups. The
    // partition is stable, which keeps the order of the groups.
    std::stable_partition(m_groups.begin(), m_groups.end(), [](const HandGroup& g) { return !g.empty(); });
    m_check = HandCheck::checkAfterEveryMove(m_groups, m_wildcardRank);
}

} // namespace rummy
