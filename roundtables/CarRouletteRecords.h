#pragma once

// The car roulette table's records: the status pushed on "car_roulette_status" (its first drawn card
// is the light the run and the car stop at, "1" to "8"), and its addresses.

#include "core/network/Endpoints.h"
#include "records/RecordJson.h"
#include "roundtables/AndarBaharRecords.h"
#include "roundtables/RoundRecords.h"

#include <QString>

#include <optional>
#include <vector>

namespace roundtables {

struct CRGameData {
    QString id, room_id, winning, status, added_date;
    int time_remaining = 0;
    QString end_datetime, updated_date;
};
RECORD(CRGameData, id, room_id, winning, status, added_date, time_remaining, end_datetime, updated_date)

struct CRGameCard {
    QString id, car_roulette_id, card, added_date;
};
RECORD(CRGameCard, id, car_roulette_id, card, added_date)

struct CRLastWinning {
    QString id, room_id, card1, card2, card3, winning, status;
    engine::Money winning_amount, user_amount, comission_amount, total_amount, admin_profit;
    QString end_datetime, random, added_date, updated_date;
};
RECORD(CRLastWinning, id, room_id, card1, card2, card3, winning, status, winning_amount, user_amount,
       comission_amount, total_amount, admin_profit, end_datetime, random, added_date, updated_date)

// The payload of "car_roulette_status".
struct CRRootObject {
    std::vector<BotUser> bot_user;
    QString message;
    std::vector<CRGameData> game_data;
    std::vector<CRGameCard> game_cards;
    QString online;
    std::vector<QString> online_users;
    std::vector<QString> last_bet;
    engine::Money toyota_amount, mahindra_amount, audi_amount, bmw_amount, mercedes_amount, porsche_amount,
        lamborghini_amount, ferrari_amount;
    std::vector<CRLastWinning> last_winning;
    int code = 0;
};
RECORD(CRRootObject, bot_user, message, game_data, game_cards, online, online_users, last_bet, toyota_amount,
       mahindra_amount, audi_amount, bmw_amount, mercedes_amount, porsche_amount, lamborghini_amount,
       ferrari_amount, last_winning, code)

namespace CarRoulleteConfig {
inline constexpr core::Endpoint PlaceBet{"PlaceBet", core::Host::Admin, "/api/CarRoulette/place_bet"};
inline constexpr core::Endpoint CarRouletteResult{"CarRouletteResult", core::Host::Admin,
                                                  "/api/CarRoulette/get_result"};
} // namespace CarRoulleteConfig

// The controller's view of a status payload, the light position as the draw; nothing when not an object.
std::optional<RoundStatus> readCarRouletteStatus(const records::Json& payload);

} // namespace roundtables
