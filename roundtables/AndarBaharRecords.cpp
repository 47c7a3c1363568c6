/*
 * Turns an andar bahar status payload into the RoundStatus the controller works with. The round's
 * fields come from the first game_data entry and keep their defaults when there is none. Cards,
 * bots and past winners are copied in payload order either way.
 */
#include "roundtables/AndarBaharRecords.h"

namespace roundtables {

std::optional<RoundStatus> readAndarBaharStatus(const records::Json& payload) {
    if (!payload.is_object())
        return std::nullopt;
    const RootObject root = payload.get<RootObject>();
    RoundStatus status;
    if (!root.game_data.empty()) {
        const ABGameData& round = root.game_data.front();
        status.roundId = round.id;
        status.status = round.status;
        status.winning = round.winning;
        status.mainCard = round.main_card;
    }
    for (const GameCard& card : root.game_cards)
        status.cards.push_back(card.card);
    for (const BotUser& bot : root.bot_user)
        status.bots.push_back({bot.name, bot.avatar, bot.coin});
    for (const LastWinning& past : root.last_winning)
        status.lastWinnings.push_back(past.winning);
    return status;
}

} // namespace roundtables
