/*
 * Converts a head and tail payload into the round status common to the round tables, copying the
 * round, the bots, the past winners and, when present, the own stakes.
 */
#include "roundtables/HeadTailRecords.h"

namespace roundtables {

std::optional<RoundStatus> readHeadTailStatus(const records::Json& payload) {
    if (!payload.is_object())
        return std::nullopt;
    const HTRootObject root = payload.get<HTRootObject>();
    RoundStatus status;
    // The first entry is taken as the round; with an empty list the round fields keep their
    // defaults.
    if (!root.game_data.empty()) {
        status.roundId = root.game_data.front().id;
        status.status = root.game_data.front().status;
        status.winning = root.game_data.front().winning;
    }
    for (const BotUser& bot : root.bot_user)
        status.bots.push_back({bot.name, bot.avatar, bot.coin});
    for (const LastWinning& past : root.last_winning)
        status.lastWinnings.push_back(past.winning);
    // A status without the own stakes leaves the booked ones as they are.
    if (payload.contains("my_head_bet") && payload.contains("my_tail_bet"))
        status.ownStakes = {root.my_head_bet, root.my_tail_bet};
    return status;
}

} // namespace roundtables
