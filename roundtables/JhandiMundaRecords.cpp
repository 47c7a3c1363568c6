/*
 * Converts a jhandi munda status payload into the general RoundStatus that the round controller
 * works with, copying every die into the draw.
 */
#include "roundtables/JhandiMundaRecords.h"

namespace roundtables {

std::optional<RoundStatus> readJhandiMundaStatus(const records::Json& payload) {
    if (!payload.is_object())
        return std::nullopt;
    const JMRootObject root = payload.get<JMRootObject>();
    RoundStatus status;
    // The first row is the current round. Without one, the id, status and winner keep their
    // defaults, while the dice, bots and past winners are still read.
    if (!root.game_data.empty()) {
        status.roundId = root.game_data.front().id;
        status.status = root.game_data.front().status;
        status.winning = root.game_data.front().winning;
    }
    for (const JMGameCard& die : root.game_cards)
        status.draw.push_back(die.card);
    // Every face a die shows wins, once per die.
    status.alsoWinning = status.draw;
    for (const BotUser& bot : root.bot_user)
        status.bots.push_back({bot.name, bot.avatar, bot.coin});
    for (const LastWinning& past : root.last_winning)
        status.lastWinnings.push_back(past.winning);
    return status;
}

} // namespace roundtables
