#pragma once

// The andar bahar plus table's records: the status pushed on "ander_bahar_plus_status" and the names of
// its options (its own-result reply and addresses are andar bahar's).

#include "records/RecordJson.h"
#include "roundtables/AndarBaharRecords.h"
#include "roundtables/RoundRecords.h"

#include <optional>
#include <vector>

namespace roundtables {

using ABPBotUser = BotUser;

// Beside winning (andar or bahar) the round names the winning colour, suit, rank and range.
struct GameData {
    QString id, room_id, main_card, winning, winning_red_black, winning_shape, winning_ak, winning_up_down,
        status, added_date;
    int time_remaining = 0;
    QString end_datetime, updated_date;
};
RECORD(GameData, id, room_id, main_card, winning, winning_red_black, winning_shape, winning_ak,
       winning_up_down, status, added_date, time_remaining, end_datetime, updated_date)

struct ABPGameCard {
    QString id, ander_baher_plus_id, card, added_date;
};
RECORD(ABPGameCard, id, ander_baher_plus_id, card, added_date)

struct ABPLastWinning {
    QString id, room_id, main_card, card1, card2, card3, winning, winning_red_black, winning_shape,
        winning_ak, winning_up_down, status;
    engine::Money winning_amount, user_amount, comission_amount, total_amount, admin_profit;
    QString end_datetime, random, added_date, updated_date;
};
RECORD(ABPLastWinning, id, room_id, main_card, card1, card2, card3, winning, winning_red_black, winning_shape,
       winning_ak, winning_up_down, status, winning_amount, user_amount, comission_amount, total_amount,
       admin_profit, end_datetime, random, added_date, updated_date)

// The payload of "ander_bahar_plus_status".
struct Root {
    std::vector<ABPBotUser> bot_user;
    QString message;
    std::vector<GameData> game_data;
    std::vector<ABPGameCard> game_cards;
    records::Json online_users = records::Json::array();
    int online = 0;
    records::Json last_bet = records::Json::array();
    engine::Money ander_bet, bahar_bet;
    std::vector<ABPLastWinning> last_winning;
    int code = 0;
};
RECORD(Root, bot_user, message, game_data, game_cards, online_users, online, last_bet, ander_bet, bahar_bet,
       last_winning, code)

// The option names of the table, by code (the option buttons are named so).
const QStringList& andarBaharPlusOptionNames();
// The code of an option name (a whole number gives itself), or empty: "Invalid card value".
QString andarBaharPlusCode(const QString& name);

// The controller's view of a status payload: the colour, suit, range and the deciding card's rank win
// beside andar or bahar; nothing when it is not a JSON object.
std::optional<RoundStatus> readAndarBaharPlusStatus(const records::Json& payload);

} // namespace roundtables
