/*
 * Declares the data exchanged with the andar bahar server and the endpoints for betting and
 * results. Each struct is paired with a RECORD line that names its members again, which is what
 * lets readAndarBaharStatus convert a whole payload in one step. The nested structs come before
 * RootObject because its vectors hold them. Part of this also serves andar bahar plus, which
 * reuses BotUser and the endpoint namespace.
 */
#pragma once

// The andar bahar table's records: the status pushed on "ander_bahar_status", its own-result reply and
// its addresses.

#include "core/network/Endpoints.h"
#include "records/RecordJson.h"
#include "roundtables/RoundRecords.h"

#include <QString>

#include <optional>
#include <vector>

namespace roundtables {

// Also used under the name ABPBotUser in the andar bahar plus payload, so a change here affects
// both tables.
struct BotUser {
    QString id, name, gender;
    engine::Money coin;
    QString avatar, added_date, updated_date, isDeleted;
};
// Repeats the struct's members; a member added above has to be added here too if it is to be read
// from the payload.
RECORD(BotUser, id, name, gender, coin, avatar, added_date, updated_date, isDeleted)

struct ABGameData {
    QString id, room_id, main_card, winning, status, added_date;
    int time_remaining = 0;
    QString end_datetime, updated_date;
};
RECORD(ABGameData, id, room_id, main_card, winning, status, added_date, time_remaining, end_datetime,
       updated_date)

struct GameCard {
    QString id, ander_bahar_id, card, added_date;
};
RECORD(GameCard, id, ander_bahar_id, card, added_date)

struct LastWinning {
    QString id, room_id, main_card, winning, status;
    engine::Money winning_amount, user_amount, comission_amount, total_amount, admin_profit;
    QString end_datetime, random, added_date, updated_date;
};
RECORD(LastWinning, id, room_id, main_card, winning, status, winning_amount, user_amount, comission_amount,
       total_amount, admin_profit, end_datetime, random, added_date, updated_date)

struct LastBet {
    // The id is spelt ander_baher_id here but ander_bahar_id in GameCard; the names are separate,
    // so renaming one does not cover the other.
    QString id, ander_baher_id, user_id, bet;
    engine::Money amount, winning_amount, user_amount, comission_amount;
    QString added_date;
};
RECORD(LastBet, id, ander_baher_id, user_id, bet, amount, winning_amount, user_amount, comission_amount,
       added_date)

// The payload of "ander_bahar_status".
struct RootObject {
    std::vector<BotUser> bot_user;
    QString message;
    // A list, although the reader uses only the first entry as the current round and treats an
    // empty list as no round.
    std::vector<ABGameData> game_data;
    std::vector<GameCard> game_cards;
    std::vector<LastBet> last_bet;
    int online = 0;
    engine::Money ander_bet;
    engine::Money bahar_bet;
    std::vector<LastWinning> last_winning;
    int code = 0;
};
RECORD(RootObject, bot_user, message, game_data, game_cards, last_bet, online, ander_bet, bahar_bet,
       last_winning, code)

// The reply of get_result (andar bahar and andar bahar plus).
struct AndarBaharBetResult {
    engine::Money win_amount;
    engine::Money bet_amount;
    engine::Money diff_amount;
    QString message;
    int code = 0;
    // Optional, so that a reply without a wallet can be told from one whose wallet is zero.
    std::optional<engine::Money> wallet;
};
RECORD(AndarBaharBetResult, win_amount, bet_amount, diff_amount, message, code, wallet)

namespace AndarBaharConfig {
// The one endpoint here on the Socket host; the other three go to Admin.
inline constexpr core::Endpoint AndarBaharPutBet{"AndarBaharPutBet", core::Host::Socket,
                                                 "/api/AnderBahar/place_bet"};
inline constexpr core::Endpoint andarbaharResult{"andarbaharResult", core::Host::Admin,
                                                 "//api/AnderBahar/get_result"};
inline constexpr core::Endpoint AndarBaharPlusPutBet{"AndarBaharPlusPutBet", core::Host::Admin,
                                                     "//api/AnderBaharPlus/place_bet"};
inline constexpr core::Endpoint andarbaharPlusResult{"andarbaharPlusResult", core::Host::Admin,
                                                     "//api/AnderBaharPlus/get_result"};
} // namespace AndarBaharConfig

// The controller's view of a status payload; nothing when it is not a JSON object.
std::optional<RoundStatus> readAndarBaharStatus(const records::Json& payload);

} // namespace roundtables
