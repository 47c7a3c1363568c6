#pragma once

// The 30-second colour prediction's records: the status pushed on "color_prediction_status", the
// place-bet and own-result replies, and its addresses.

#include "core/network/Endpoints.h"
#include "records/RecordJson.h"
#include "roundtables/RoundRecords.h"

#include <QString>

#include <optional>
#include <vector>

namespace crash {

struct CPBotUser {
    QString id, name, gender;
    engine::Money coin;
    QString avatar, added_date, updated_date, isDeleted;
};
RECORD(CPBotUser, id, name, gender, coin, avatar, added_date, updated_date, isDeleted)

struct CPGameData {
    QString id, room_id, winning, status, added_date, time_remaining, end_datetime, updated_date;
};
RECORD(CPGameData, id, room_id, winning, status, added_date, time_remaining, end_datetime, updated_date)

struct CPLastWinning {
    QString id, room_id, card1, card2, card3, winning, status;
    engine::Money winning_amount, user_amount, comission_amount, total_amount, admin_profit;
    QString end_datetime, random, added_date, updated_date;
};
RECORD(CPLastWinning, id, room_id, card1, card2, card3, winning, status, winning_amount, user_amount,
       comission_amount, total_amount, admin_profit, end_datetime, random, added_date, updated_date)

// The payload of "color_prediction_status".
struct CPRoot {
    std::vector<CPBotUser> bot_user;
    QString message;
    std::vector<CPGameData> game_data;
    QString online;
    std::vector<CPLastWinning> last_winning;
    int code = 0;
};
RECORD(CPRoot, bot_user, message, game_data, online, last_winning, code)

namespace ColorPredictionConfig {
inline constexpr core::Endpoint PlaceBet{"ColorPredictionPlaceBet", core::Host::Socket,
                                         "/api/ColorPrediction/place_bet"};
inline constexpr core::Endpoint GetResult{"ColorPredictionGetResult", core::Host::Socket,
                                          "/api/ColorPrediction/get_result"};
} // namespace ColorPredictionConfig

// The round controller's view of a status payload; nothing when it is not a JSON object.
std::optional<roundtables::RoundStatus> readColourStatus(const records::Json& payload);

} // namespace crash
