#pragma once

// The 7 up down table's records: the status pushed on "seven_up_down_status", its own-result reply and its
// addresses.

#include "core/network/Endpoints.h"
#include "records/RecordJson.h"
#include "roundtables/AndarBaharRecords.h"
#include "roundtables/RoundRecords.h"

#include <optional>
#include <vector>

namespace roundtables {

using sevenupdownBotUser = BotUser;
using sevenupdownGameData = ABGameData;
using sevenupdownLastWinning = LastWinning;
using SevenUpDownBetResult = RoundBetResult;

// card is the total of the two dice.
struct sevenupdownGameCard {
    QString id, seven_up_id, card, added_date;
};
RECORD(sevenupdownGameCard, id, seven_up_id, card, added_date)

// The payload of "seven_up_down_status".
struct sevenupdownRootObject {
    std::vector<sevenupdownBotUser> bot_user;
    QString message;
    std::vector<sevenupdownGameData> game_data;
    std::vector<sevenupdownGameCard> game_cards;
    QString online;
    records::Json online_users = records::Json::array();
    records::Json last_bet = records::Json::array();
    std::vector<sevenupdownLastWinning> last_winning;
    engine::Money down_bet, up_bet, tie_bet;
    int code = 0;
};
RECORD(sevenupdownRootObject, bot_user, message, game_data, game_cards, online, online_users, last_bet,
       last_winning, down_bet, up_bet, tie_bet, code)

namespace SevenupdownConfig {
inline constexpr core::Endpoint SevenupDownPlacebet{"SevenupDownPlacebet", core::Host::Admin,
                                                    "/api/SevenUp/place_bet"};
inline constexpr core::Endpoint SevenupDownResult{"SevenupDownResult", core::Host::Admin,
                                                  "//api/SevenUp/get_result"};
} // namespace SevenupdownConfig

// The controller's view of a status payload; nothing when it is not a JSON object.
std::optional<RoundStatus> readSevenUpDownStatus(const records::Json& payload);

} // namespace roundtables
