#pragma once

// The dragon tiger table's records: the status pushed on "dragon_tiger_status", its own-result reply and
// its addresses.

#include "core/network/Endpoints.h"
#include "records/RecordJson.h"
#include "roundtables/AndarBaharRecords.h"
#include "roundtables/RoundRecords.h"

#include <optional>
#include <vector>

namespace roundtables {

using DTBotUser = BotUser;
using DTGameData = ABGameData;
using DTLastWinning = LastWinning;
using DragonVsTigerResult = RoundBetResult;

struct DTGameCard {
    QString id, dragon_tiger_id, card, added_date;
};
RECORD(DTGameCard, id, dragon_tiger_id, card, added_date)

// The payload of "dragon_tiger_status"; the my_ stakes are the player's own.
struct DTSocketResponse {
    std::vector<DTBotUser> bot_user;
    QString message;
    std::vector<DTGameData> game_data;
    std::vector<DTGameCard> game_cards;
    engine::Money my_dragon_bet, my_tiger_bet, my_tie_bet;
    engine::Money dragon_bet, tiger_bet, tie_bet;
    std::vector<DTLastWinning> last_winning;
    int code = 0;
};
RECORD(DTSocketResponse, bot_user, message, game_data, game_cards, my_dragon_bet, my_tiger_bet, my_tie_bet,
       dragon_bet, tiger_bet, tie_bet, last_winning, code)

namespace DragonTigerConfig {
inline constexpr core::Endpoint DragonTigerPutBet{"DragonTigerPutBet", core::Host::Admin,
                                                  "/api/DragonTiger/place_bet"};
inline constexpr core::Endpoint DragonTigerResult{"DragonTigerResult", core::Host::Admin,
                                                  "/api/DragonTiger/get_result"};
} // namespace DragonTigerConfig

// The controller's view of a status payload; nothing when it is not a JSON object.
std::optional<RoundStatus> readDragonTigerStatus(const records::Json& payload);

} // namespace roundtables
