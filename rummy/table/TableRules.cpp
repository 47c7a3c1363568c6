/*
 * Turns server rows and numbers into the texts, seat order and card strips a table shows. The
 * functions keep no state and depend only on their arguments, so they can be called in any order.
 */
#include "rummy/table/TableRules.h"

#include "core/ui/CommonUtil.h"

#include <algorithm>
#include <cmath>

namespace rummy::TableRules {

QString waitingText(int seconds) {
    // 0 gives "0", 5 gives "5", while 1 and 11 both give the start text.
    if (seconds == 1 || seconds >= 11)
        return QStringLiteral("Lets Start!!!");
    return QString::number(seconds);
}

QString countdownText(float seconds) {
    // lround takes halves away from zero: 6.5 shows as 7.
    return QStringLiteral("New game starts in %1!").arg(int(std::lround(seconds)));
}

QString infoText(const QString& gameId, const QString& title, engine::Money boot) {
    return QStringLiteral("#") + gameId + QStringLiteral("     ") + title + QStringLiteral("    ") +
           core::CommonUtil::money(boot);
}

std::optional<std::vector<TableUser>> seatsFromUser(const std::vector<TableUser>& users,
                                                    const QString& userId) {
    const auto own = std::find_if(users.begin(), users.end(),
                                  [&userId](const TableUser& user) { return user.user_id == userId; });
    if (own == users.end())
        return std::nullopt;
    // Rotates the rows without reordering them: A, B, C, D seen by C becomes C, D, A, B.
    std::vector<TableUser> seats(own, users.end());
    seats.insert(seats.end(), users.begin(), own);
    return seats;
}

std::vector<FlattenedUserCards> flattenUserCards(const std::vector<GameUserCards>& players) {
    std::vector<FlattenedUserCards> flattened;
    flattened.reserve(players.size());
    for (const GameUserCards& player : players) {
        FlattenedUserCards strip;
        strip.user_id = player.user.user_id;
        for (const CardGroup& group : player.user.cards) {
            if (group.cards.empty())
                continue;
            // The separator goes in only before a later non-empty group, so none leads, trails or
            // doubles: groups of 2, 0 and 3 cards give 2 + 1 + 3 = 6 entries.
            if (!strip.all_cards.empty())
                strip.all_cards.push_back(QStringLiteral("Empty"));
            strip.all_cards.insert(strip.all_cards.end(), group.cards.begin(), group.cards.end());
        }
        // A player without cards still gets an entry, keeping the result in step with players.
        flattened.push_back(std::move(strip));
    }
    return flattened;
}

QString resultText(const GameUser& player, const QString& winnerUserId) {
    // Tested before packed, so the winner's row reads "Winner" whatever its packed value. An empty
    // winner id matches nobody, not even a row with an empty id.
    if (!winnerUserId.isEmpty() && player.user_id == winnerUserId)
        return QStringLiteral("Winner");
    if (player.packed == QLatin1String("1"))
        return QStringLiteral("Dropped");
    return QStringLiteral("Looser");
}

QString triggerGameId(const QString& payload) {
    const QString text = payload.trimmed();
    return text == QLatin1String("call_status") ? QString() : text;
}

} // namespace rummy::TableRules
