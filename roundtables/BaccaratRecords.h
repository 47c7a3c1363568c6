#pragma once

// The baccarat table's records: the status pushed on "baccarat_status", its own-result reply and its
// addresses.

#include "core/network/Endpoints.h"
#include "records/RecordJson.h"
#include "roundtables/AndarBaharRecords.h"
#include "roundtables/RoundRecords.h"

#include <optional>
#include <vector>

namespace roundtables {

using BacBotUser = BotUser;
using BaccaretBetResult = RoundBetResult;

// player_pair and banker_pair are "1" when that pair came.
struct BacGameData {
    QString id, room_id, winning, player_pair, banker_pair, status, added_date;
    int time_remaining = 0;
    QString end_datetime, updated_date;
};
RECORD(BacGameData, id, room_id, winning, player_pair, banker_pair, status, added_date, time_remaining,
       end_datetime, updated_date)

struct BacGameCard {
    QString id, baccarat_id, card, added_date;
};
RECORD(BacGameCard, id, baccarat_id, card, added_date)

struct BacLastWinning {
    QString id, room_id, main_card, winning, player_pair, banker_pair, status;
    engine::Money winning_amount, user_amount, comission_amount, total_amount, admin_profit;
    QString end_datetime, random, added_date, updated_date;
};
RECORD(BacLastWinning, id, room_id, main_card, winning, player_pair, banker_pair, status, winning_amount,
       user_amount, comission_amount, total_amount, admin_profit, end_datetime, random, added_date,
       updated_date)

// The payload of "baccarat_status".
struct BacRoot {
    std::vector<BacBotUser> bot_user;
    QString message;
    std::vector<BacGameData> game_data;
    std::vector<BacGameCard> game_cards;
    int online = 0;
    engine::Money player_amount, banker_amount, tie_amount, player_pair_amount, banker_pair_amount;
    records::Json last_bet = records::Json::array();
    std::vector<BacLastWinning> last_winning;
    int code = 0;
};
RECORD(BacRoot, bot_user, message, game_data, game_cards, online, player_amount, banker_amount, tie_amount,
       player_pair_amount, banker_pair_amount, last_bet, last_winning, code)

namespace BacarratConfig {
inline constexpr core::Endpoint BaccaratPutBet{"BaccaratPutBet", core::Host::Admin,
                                               "//api/Baccarat/place_bet"};
inline constexpr core::Endpoint BaccaratResult{"BaccaratResult", core::Host::Admin,
                                               "//api/baccarat/get_result"};
} // namespace BacarratConfig

// The option codes of the two pair side bets.
inline constexpr const char* BaccaratPlayerPair = "3";
inline constexpr const char* BaccaratBankerPair = "4";

// The controller's view of a status payload (a pair that came wins beside the main option); nothing when
// it is not a JSON object.
std::optional<RoundStatus> readBaccaratStatus(const records::Json& payload);

} // namespace roundtables
