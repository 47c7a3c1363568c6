/*
 * Turns a dragon tiger status payload into the common RoundStatus, copying cards, bots and past
 * winners in the order they arrive.
 */
#include "roundtables/DragonTigerRecords.h"

namespace roundtables {

std::optional<RoundStatus> readDragonTigerStatus(const records::Json& payload) {
    // A payload that is no object gives no status, unlike an object without rounds, which gives
    // one.
    if (!payload.is_object())
        return std::nullopt;
    const DTSocketResponse root = payload.get<DTSocketResponse>();
    RoundStatus status;
    // Only the first entry is read; with none, the round fields keep their defaults and the lists
    // below are still filled.
    if (!root.game_data.empty()) {
        const DTGameData& round = root.game_data.front();
        status.roundId = round.id;
        status.status = round.status;
        status.winning = round.winning;
    }
    for (const DTGameCard& card : root.game_cards)
        status.cards.push_back(card.card);
    for (const DTBotUser& bot : root.bot_user)
        status.bots.push_back({bot.name, bot.avatar, bot.coin});
    for (const DTLastWinning& past : root.last_winning)
        status.lastWinnings.push_back(past.winning);
    return status;
}

} // namespace roundtables
