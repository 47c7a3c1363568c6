#pragma once

// The roulette rounds' status push and the replies of its calls; members are the JSON keys.

#include "records/RecordJson.h"

#include <vector>

namespace roulette {

struct RouletteBotUser {
    QString id, name, gender, coin, avatar, added_date, updated_date, isDeleted;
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
    QString id, room_id, card1, card2, card3, winning, status, winning_amount, user_amount, comission_amount,
        total_amount, admin_profit, end_datetime, random, added_date, updated_date;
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
    int tiger_amount = 0, snake_amount = 0, shark_amount = 0, fox_amount = 0, cheetah_amount = 0,
        bear_amount = 0, whale_amount = 0, lion_amount = 0;
    std::vector<RouletteLastWinning> last_winning;
    int code = 0;
};
RECORD(RouletteRootObject, bot_user, message, game_data, game_cards, online, online_users, last_bet,
       tiger_amount, snake_amount, shark_amount, fox_amount, cheetah_amount, bear_amount, whale_amount,
       lion_amount, last_winning, code)

// The place-bet and cancel reply.
struct RoulettePutBetResponse {
    QString message;
    QString wallet;
    int code = 0;
};
RECORD(RoulettePutBetResponse, message, wallet, code)

// One earlier bet returned by the repeat call: `bet` is the code, `amount` the stake, both as text.
struct BetData {
    QString id, roulette_id, user_id, bet, amount, winning_amount, user_amount, comission_amount,
        minus_unutilized_wallet, minus_winning_wallet, minus_bonus_wallet, added_date;
};
RECORD(BetData, id, roulette_id, user_id, bet, amount, winning_amount, user_amount, comission_amount,
       minus_unutilized_wallet, minus_winning_wallet, minus_bonus_wallet, added_date)

// The repeat-bet reply; `amount` is the total stake of the repeated bets.
struct RouletteBetResponse {
    QString message;
    std::vector<BetData> bet;
    int amount = 0;
    QString wallet;
    int code = 0;
};
RECORD(RouletteBetResponse, message, bet, amount, wallet, code)

// The player's own result: 101 no bet in the round, 102 won, 103 settled (won when win_amount > 0).
struct RouletteBetResult {
    double win_amount = 0.0;
    int bet_amount = 0;
    double diff_amount = 0.0;
    QString message;
    int code = 0;
};
RECORD(RouletteBetResult, win_amount, bet_amount, diff_amount, message, code)

} // namespace roulette
