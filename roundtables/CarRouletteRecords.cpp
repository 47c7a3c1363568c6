/*
 * Turns a car roulette status payload into the common RoundStatus, or nullopt when it is not an
 * object.
 */
#include "roundtables/CarRouletteRecords.h"

namespace roundtables {

std::optional<RoundStatus> readCarRouletteStatus(const records::Json& payload) {
    if (!payload.is_object())
        return std::nullopt;
    const CRRootObject root = payload.get<CRRootObject>();
    RoundStatus status;
    // front() needs an element, so without a round these three fields keep their defaults.
    if (!root.game_data.empty()) {
        status.roundId = root.game_data.front().id;
        status.status = root.game_data.front().status;
        status.winning = root.game_data.front().winning;
    }
    // These go into draw, where the scene's round-end callback looks for the light's stop.
    for (const CRGameCard& light : root.game_cards)
        status.draw.push_back(light.card);
    for (const BotUser& bot : root.bot_user)
        status.bots.push_back({bot.name, bot.avatar, bot.coin});
    for (const CRLastWinning& past : root.last_winning)
        status.lastWinnings.push_back(past.winning);
    return status;
}

} // namespace roundtables
