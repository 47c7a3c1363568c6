#pragma once

// The crash game's payloads and replies; members are the JSON keys.

#include "records/RecordJson.h"

#include <optional>
#include <vector>

namespace crash {

// The take-off push "Game": the crash multiplier, the round id and the flight's length in seconds. Each
// member takes any JSON number or numeric text.
struct AviatorGameData {
    double time = 0.0;
    double game_id = 0.0;
    double sec = 0.0;
};
RECORD(AviatorGameData, time, game_id, sec)

// The new bet of a place-bet reply; id 0 means the bet was not taken for this round.
struct ResultData {
    int id = 0;
    QString dragon_tiger_id;
    QString user_id;
    int bet = 0;
    engine::Money amount;
    engine::Money winning_amount;
    engine::Money user_amount;
    engine::Money comission_amount;
    QString added_date;
};
RECORD(ResultData, id, dragon_tiger_id, user_id, bet, amount, winning_amount, user_amount, comission_amount,
       added_date)

struct BetResponse {
    ResultData result;
    int code = 0;
    QString message;
};
RECORD(BetResponse, result, code, message)

// The server's user row as the cancel and cash-out replies carry it; the client reads only the balance.
struct AviatorRedeemData {
    int id = 0;
    std::optional<engine::Money> wallet;
    int user_type = 0;
    QString name, bank_detail, adhar_card, upi, mobile, email;
    int source = 0;
    QString gender, profile_pic, referral_code;
    int referred_by = 0;
    engine::Money unutilized_wallet, winning_wallet, bonus_wallet;
    int spin_remaining = 0;
    QString fcm, socket_id;
    int table_id = 0, poker_table_id = 0, head_tail_room_id = 0, rummy_table_id = 0,
        rummy_cacheta_table_id = 0, ander_bahar_room_id = 0, dragon_tiger_room_id = 0, jackpot_room_id = 0,
        seven_up_room_id = 0, rummy_pool_table_id = 0, rummy_deal_table_id = 0, color_prediction_room_id = 0,
        color_prediction_1_min_room_id = 0, color_prediction_3_min_room_id = 0, car_roulette_room_id = 0,
        animal_roulette_room_id = 0, ludo_table_id = 0, red_black_id = 0, baccarat_id = 0,
        jhandi_munda_id = 0, roulette_id = 0, rummy_tournament_table_id = 0, target_room_id = 0,
        ander_bahar_plus_room_id = 0, golden_wheel_room_id = 0, game_played = 0;
    QString token;
    int status = 0, premium = 0;
    QString app_version;
    int user_category_id = 0;
    QString unique_token;
    int isDeleted = 0, aviator_room_id = 0;
    QString added_date, updated_date;
};
RECORD(AviatorRedeemData, id, wallet, user_type, name, bank_detail, adhar_card, upi, mobile, email, source,
       gender, profile_pic, referral_code, referred_by, unutilized_wallet, winning_wallet, bonus_wallet,
       spin_remaining, fcm, socket_id, table_id, poker_table_id, head_tail_room_id, rummy_table_id,
       rummy_cacheta_table_id, ander_bahar_room_id, dragon_tiger_room_id, jackpot_room_id, seven_up_room_id,
       rummy_pool_table_id, rummy_deal_table_id, color_prediction_room_id, color_prediction_1_min_room_id,
       color_prediction_3_min_room_id, car_roulette_room_id, animal_roulette_room_id, ludo_table_id,
       red_black_id, baccarat_id, jhandi_munda_id, roulette_id, rummy_tournament_table_id, target_room_id,
       ander_bahar_plus_room_id, golden_wheel_room_id, game_played, token, status, premium, app_version,
       user_category_id, unique_token, isDeleted, aviator_room_id, added_date, updated_date)

struct AviatorCancelBet {
    QString message;
    AviatorRedeemData data;
    int code = 0;
};
RECORD(AviatorCancelBet, message, data, code)

// The cash-out reply; the win is the sum of the two amounts.
struct AviatorRedeemUserData {
    int code = 0;
    AviatorRedeemData data;
    engine::Money user_winning_amt;
    engine::Money admin_winning_amt;
    QString message;
};
RECORD(AviatorRedeemUserData, code, data, user_winning_amt, admin_winning_amt, message)

// One row of the crash-point list; only blast_time is shown.
struct AviatorBlastGameData {
    QString id, dragon_tiger_id, aviator_id, user_id, bet, bet_status;
    engine::Money amount, winning_amount, user_amount, comission_amount, minus_unutilized_wallet,
        minus_winning_wallet, minus_bonus_wallet;
    QString added_date, status, blast_time, name;
};
RECORD(AviatorBlastGameData, id, dragon_tiger_id, aviator_id, user_id, bet, bet_status, amount,
       winning_amount, user_amount, comission_amount, minus_unutilized_wallet, minus_winning_wallet,
       minus_bonus_wallet, added_date, status, blast_time, name)

struct AviatorBlastRoot {
    std::vector<AviatorBlastGameData> game_data;
    int code = 0;
};
RECORD(AviatorBlastRoot, game_data, code)

// One bet of the all-bets and my-bets lists.
struct AviatorgamehistorGameData {
    QString id, dragon_tiger_id, user_id, bet, bet_status;
    engine::Money amount, winning_amount, user_amount, comission_amount;
    QString added_date, status, name, avatar;
};
RECORD(AviatorgamehistorGameData, id, dragon_tiger_id, user_id, bet, bet_status, amount, winning_amount,
       user_amount, comission_amount, added_date, status, name, avatar)

struct AvaitorGameHistoryDataList {
    std::vector<AviatorgamehistorGameData> game_data;
    int code = 0;
};
RECORD(AvaitorGameHistoryDataList, game_data, code)

} // namespace crash
