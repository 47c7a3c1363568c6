/*
 * Turns a baccarat status payload into the RoundStatus shared by the round tables, or nullopt when
 * the payload is not an object.
 */
#include "roundtables/BaccaratRecords.h"

namespace roundtables {

std::optional<RoundStatus> readBaccaratStatus(const records::Json& payload) {
    if (!payload.is_object())
        return std::nullopt;
    const BacRoot root = payload.get<BacRoot>();
    RoundStatus status;
    // Just the first round is read; without one the round fields keep their defaults.
    if (!root.game_data.empty()) {
        const BacGameData& round = root.game_data.front();
        status.roundId = round.id;
        status.status = round.status;
        status.winning = round.winning;
        // A pair is added beside the main result: winning "0" with player_pair "1" gives
        // alsoWinning {"3"}.
        if (round.player_pair == QLatin1String("1"))
            status.alsoWinning.push_back(QLatin1String(BaccaratPlayerPair));
        if (round.banker_pair == QLatin1String("1"))
            status.alsoWinning.push_back(QLatin1String(BaccaratBankerPair));
    }
    for (const BacGameCard& card : root.game_cards)
        status.cards.push_back(card.card);
    for (const BacBotUser& bot : root.bot_user)
        status.bots.push_back({bot.name, bot.avatar, bot.coin});
    for (const BacLastWinning& past : root.last_winning)
        status.lastWinnings.push_back(past.winning);
    return status;
}

} // namespace roundtables
