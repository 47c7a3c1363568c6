#pragma once

// The colour prediction game's pushes and replies; members are the JSON keys.

#include "records/RecordJson.h"

#include <optional>
#include <vector>

namespace crash {

struct CPVBotUser {
    QString id, name, gender;
    engine::Money coin;
    QString avatar, added_date, updated_date, isDeleted;
};
RECORD(CPVBotUser, id, name, gender, coin, avatar, added_date, updated_date, isDeleted)

// One round; `status` "0" while bets are taken, "1" once `winning` (the result digit) is drawn.
struct CPVGameData {
    QString id, room_id, winning, status, added_date;
    int time_remaining = 0;
    QString end_datetime, updated_date;
};
RECORD(CPVGameData, id, room_id, winning, status, added_date, time_remaining, end_datetime, updated_date)

struct CPVGameCard {
    QString id, color_prediction_id, card, added_date;
};
RECORD(CPVGameCard, id, color_prediction_id, card, added_date)

// A past round, as the status push and the game history carry it.
struct CPGameHistoryWinningEntry {
    QString id, room_id, card1, card2, card3, winning, status;
    engine::Money winning_amount, user_amount, comission_amount, total_amount, admin_profit;
    QString end_datetime, random, added_date, updated_date;
};
RECORD(CPGameHistoryWinningEntry, id, room_id, card1, card2, card3, winning, status, winning_amount,
       user_amount, comission_amount, total_amount, admin_profit, end_datetime, random, added_date,
       updated_date)
using CPVLastWinning = CPGameHistoryWinningEntry;

// The round status push; its first `game_data` entry is the current round, the my_bet_ members this
// player's stakes on each option in it.
struct CPVJSONResponse {
    std::vector<CPVBotUser> bot_user;
    QString message;
    std::vector<CPVGameData> game_data;
    std::vector<CPVGameCard> game_cards;
    QString online;
    records::Json online_users = records::Json::array();
    records::Json last_bet = records::Json::array();
    engine::Money my_bet_0, my_bet_1, my_bet_2, my_bet_3, my_bet_4, my_bet_5, my_bet_6, my_bet_7, my_bet_8,
        my_bet_9, my_bet_10, my_bet_11, my_bet_12, my_bet_big, my_bet_small;
    std::vector<CPVLastWinning> last_winning;
    int code = 0;
};
RECORD(CPVJSONResponse, bot_user, message, game_data, game_cards, online, online_users, last_bet, my_bet_0,
       my_bet_1, my_bet_2, my_bet_3, my_bet_4, my_bet_5, my_bet_6, my_bet_7, my_bet_8, my_bet_9, my_bet_10,
       my_bet_11, my_bet_12, my_bet_big, my_bet_small, last_winning, code)

// The place-bet reply; wallet is the balance after the bet.
struct CPTPutBetResponse {
    QString message, bet_id;
    std::optional<engine::Money> wallet;
    int code = 0;
};
RECORD(CPTPutBetResponse, message, bet_id, wallet, code)

// The player's result of a round: 101 not ready, 102 won, 103 won when `win_amount` is above 0, else lost.
struct VCPBetResult {
    engine::Money win_amount, bet_amount, diff_amount;
    QString message;
    int code = 0;

    bool won() const { return code == 102 || (code == 103 && win_amount.isPositive()); }
    bool settled() const { return code == 102 || code == 103; }
};
RECORD(VCPBetResult, win_amount, bet_amount, diff_amount, message, code)

// One of the player's bets; `winning_amount` is zero for a lost one.
struct historyGameData {
    QString id, color_prediction_id, user_id, bet;
    engine::Money amount, winning_amount, user_amount, comission_amount;
    QString added_date, status;
};
RECORD(historyGameData, id, color_prediction_id, user_id, bet, amount, winning_amount, user_amount,
       comission_amount, added_date, status)

struct historyGameDataList {
    std::vector<historyGameData> game_data;
};
RECORD(historyGameDataList, game_data)

struct CPGameHistoryWinningData {
    std::vector<CPGameHistoryWinningEntry> last_winning;
    int code = 0;
};
RECORD(CPGameHistoryWinningData, last_winning, code)

struct BetIdDetails {
    QString id, winning, status, bet;
    engine::Money amount, winning_amount, user_amount, comission_amount;
    QString added_date, name;
};
RECORD(BetIdDetails, id, winning, status, bet, amount, winning_amount, user_amount, comission_amount,
       added_date, name)

struct BetRootObject {
    BetIdDetails bet_id_details;
    QString message;
    int code = 0;
};
RECORD(BetRootObject, bet_id_details, message, code)

} // namespace crash
