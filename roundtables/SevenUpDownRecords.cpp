/*
 * Turns the pushed status into the controller's RoundStatus. Stake totals, online users, message
 * and code are parsed but not passed on.
 */
#include "roundtables/SevenUpDownRecords.h"

namespace roundtables {

std::optional<RoundStatus> readSevenUpDownStatus(const records::Json& payload) {
    // Stops other JSON kinds before the conversion to a record.
    if (!payload.is_object())
        return std::nullopt;
    const sevenupdownRootObject root = payload.get<sevenupdownRootObject>();
    RoundStatus status;
    // Only the first entry counts; with none, round id, status and winning option keep their
    // defaults.
    if (!root.game_data.empty()) {
        const sevenupdownGameData& round = root.game_data.front();
        status.roundId = round.id;
        status.status = round.status;
        status.winning = round.winning;
    }
    for (const sevenupdownGameCard& card : root.game_cards)
        status.cards.push_back(card.card);
    for (const sevenupdownBotUser& bot : root.bot_user)
        status.bots.push_back({bot.name, bot.avatar, bot.coin});
    for (const sevenupdownLastWinning& past : root.last_winning)
        status.lastWinnings.push_back(past.winning);
    return status;
}

} // namespace roundtables
