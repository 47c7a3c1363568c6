/*
 * Translates between the option names and codes of andar bahar plus and turns its status payload
 * into a RoundStatus. An option's code is its index in the name list, and the reader uses that to
 * express the extra winners of a round as codes. Cards and past rounds are filled in even when the
 * payload holds no current round.
 */
#include "roundtables/AndarBaharPlusRecords.h"

namespace roundtables {

const QStringList& andarBaharPlusOptionNames() {
    // The position is the code, so reordering or inserting names changes what a bet means. Ranks 2
    // to 10 sit at their own index, which lets andarBaharPlusCode read "7" as a number and still
    // reach the option named "7".
    static const QStringList names{"Andar",
                                   "Bahar",
                                   "2",
                                   "3",
                                   "4",
                                   "5",
                                   "6",
                                   "7",
                                   "8",
                                   "9",
                                   "10",
                                   "j",
                                   "q",
                                   "k",
                                   "a",
                                   "diamond_heart",
                                   "clubs_spades",
                                   "hearts",
                                   "spades",
                                   "diamond",
                                   "clubs",
                                   "ato6",
                                   "7ranks",
                                   "8tok"};
    return names;
}

QString andarBaharPlusCode(const QString& name) {
    bool number = false;
    const int code = name.toInt(&number);
    // "14" stays "14" and "24" gives an empty string, being past the last index 23. "7ranks" is no
    // whole number, so it goes on to the name lookup and gives "22".
    if (number)
        return code >= 0 && code < andarBaharPlusOptionNames().size() ? QString::number(code) : QString();
    const qsizetype index = andarBaharPlusOptionNames().indexOf(name);
    return index < 0 ? QString() : QString::number(index);
}

std::optional<RoundStatus> readAndarBaharPlusStatus(const records::Json& payload) {
    if (!payload.is_object())
        return std::nullopt;
    const Root root = payload.get<Root>();
    RoundStatus status;
    for (const ABPGameCard& card : root.game_cards)
        status.cards.push_back(card.card);
    if (!root.game_data.empty()) {
        const GameData& round = root.game_data.front();
        status.roundId = round.id;
        status.status = round.status;
        status.winning = round.winning;
        status.mainCard = round.main_card;
        QStringList sides{round.winning_red_black, round.winning_shape, round.winning_ak,
                          round.winning_up_down};
        // The deciding card's rank: the code from its third character on.
        if (!status.cards.isEmpty())
            sides.push_back(status.cards.back().toLower().mid(2));
        // Keeps a side only if it has a code that is neither the main winner nor already listed. A
        // last card whose code ends in "K" after two characters gives "k", which becomes "13"; the
        // lower case matters because the lookup is case-sensitive.
        for (const QString& side : sides)
            if (const QString code = andarBaharPlusCode(side); !side.isEmpty() && !code.isEmpty() &&
                                                               code != status.winning &&
                                                               !status.alsoWinning.contains(code))
                status.alsoWinning.push_back(code);
    }
    // Both lists grow together, so the same index in each refers to the same past round.
    for (const ABPLastWinning& past : root.last_winning) {
        status.lastWinnings.push_back(past.winning);
        status.lastJokers.push_back(past.main_card);
    }
    return status;
}

} // namespace roundtables
