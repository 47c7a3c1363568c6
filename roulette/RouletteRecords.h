#pragma once

// The roulette rounds' status push and the replies of its calls; members are the JSON keys. Amounts are
// engine::Money; a reply's balance is optional, as only one that reads as an amount is booked.

#include "records/RecordJson.h"

#include <optional>
#include <vector>

namespace roulette {

struct RouletteBotUser {
    QString id, name, gender;
    engine::Money coin;
    QString avatar, added_date, updated_date, isDeleted;
};
RECORD(RouletteBotUser, id, name, gender, coin, avatar, added_date, updated_date, isDeleted)

// One round; the status's first entry is the current one. `winning` is "-1" for 00.
struct RouletteGameData {
    QString id, room_id, winning, status, added_date;
    int time_remaining = 0;
    QString end_datetime, updated_date;
};
RECORD(RouletteGameData, id, room_id, winning, status, added_date, time_remaining, end_datetime, updated_date)

struct RouletteGameCards {
    QString id, animal_roulette_id, card, added_date;
};
RECORD(RouletteGameCards, id, animal_roulette_id, card, added_date)

struct RouletteLastWinning {
    QString id, room_id, card1, card2, card3, winning, status;
    engine::Money winning_amount, user_amount, comission_amount, total_amount, admin_profit;
    QString end_datetime, random, added_date, updated_date;
};
RECORD(RouletteLastWinning, id, room_id, card1, card2, card3, winning, status, winning_amount, user_amount,
       comission_amount, total_amount, admin_profit, end_datetime, random, added_date, updated_date)

struct RouletteRootObject {
    std::vector<RouletteBotUser> bot_user;
    QString message;
    std::vector<RouletteGameData> game_data;
    std::vector<RouletteGameCards> game_cards;
    QString online;
    records::Json online_users = records::Json::array();
    records::Json last_bet = records::Json::array();
    engine::Money tiger_amount, snake_amount, shark_amount, fox_amount, cheetah_amount, bear_amount,
        whale_amount, lion_amount;
    std::vector<RouletteLastWinning> last_winning;
    int code = 0;
};
RECORD(RouletteRootObject, bot_user, message, game_data, game_cards, online, online_users, last_bet,
       tiger_amount, snake_amount, shark_amount, fox_amount, cheetah_amount, bear_amount, whale_amount,
       lion_amount, last_winning, code)

// The place-bet and cancel reply.
struct RoulettePutBetResponse {
    QString message;
    std::optional<engine::Money> wallet;
    int code = 0;
};
RECORD(RoulettePutBetResponse, message, wallet, code)

// One earlier bet returned by the repeat call: `bet` is the code as text, `amount` the stake.
struct BetData {
    QString id, roulette_id, user_id, bet;
    engine::Money amount, winning_amount, user_amount, comission_amount, minus_unutilized_wallet,
        minus_winning_wallet, minus_bonus_wallet;
    QString added_date;
};
RECORD(BetData, id, roulette_id, user_id, bet, amount, winning_amount, user_amount, comission_amount,
       minus_unutilized_wallet, minus_winning_wallet, minus_bonus_wallet, added_date)

// The repeat-bet reply; `amount` is the total stake of the repeated bets.
struct RouletteBetResponse {
    QString message;
    std::vector<BetData> bet;
    engine::Money amount;
    std::optional<engine::Money> wallet;
    int code = 0;
};
RECORD(RouletteBetResponse, message, bet, amount, wallet, code)

// The player's own result: 101 no bet in the round, 102 won, 103 settled (won when win_amount > 0).
struct RouletteBetResult {
    engine::Money win_amount, bet_amount, diff_amount;
    QString message;
    int code = 0;
};
RECORD(RouletteBetResult, win_amount, bet_amount, diff_amount, message, code)

} // namespace roulette
