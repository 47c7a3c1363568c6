#pragma once

// The animal roulette table's records: the status pushed on "animal_roulette_status" (its first drawn card
// is the light the run stops on, "1" to "8"), and its addresses.

#include "core/network/Endpoints.h"
#include "records/RecordJson.h"
#include "roundtables/AndarBaharRecords.h"
#include "roundtables/RoundRecords.h"

#include <QString>

#include <optional>
#include <vector>

namespace roundtables {

struct ARGameData {
    QString id, room_id, winning, status, added_date;
    int time_remaining = 0;
    QString end_datetime, updated_date;
};
RECORD(ARGameData, id, room_id, winning, status, added_date, time_remaining, end_datetime, updated_date)

struct ARGameCards {
    QString id, animal_roulette_id, card, added_date;
};
RECORD(ARGameCards, id, animal_roulette_id, card, added_date)

struct ARLastWinning {
    QString id, room_id, card1, card2, card3, winning, status;
    engine::Money winning_amount, user_amount, comission_amount, total_amount, admin_profit;
    QString end_datetime, random, added_date, updated_date;
};
RECORD(ARLastWinning, id, room_id, card1, card2, card3, winning, status, winning_amount, user_amount,
       comission_amount, total_amount, admin_profit, end_datetime, random, added_date, updated_date)

// The payload of "animal_roulette_status".
struct ARRootObject {
    std::vector<BotUser> bot_user;
    QString message;
    std::vector<ARGameData> game_data;
    std::vector<ARGameCards> game_cards;
    QString online;
    std::vector<records::Json> online_users;
    std::vector<records::Json> last_bet;
    engine::Money tiger_amount, snake_amount, shark_amount, fox_amount, cheetah_amount, bear_amount,
        whale_amount, lion_amount;
    std::vector<ARLastWinning> last_winning;
    int code = 0;
};
RECORD(ARRootObject, bot_user, message, game_data, game_cards, online, online_users, last_bet, tiger_amount,
       snake_amount, shark_amount, fox_amount, cheetah_amount, bear_amount, whale_amount, lion_amount,
       last_winning, code)

namespace AnimalRoulletConfig {
inline constexpr core::Endpoint AnimalRoulletePutBet{"AnimalRoulletePutBet", core::Host::Admin,
                                                     "//api/AnimalRoulette/place_bet"};
inline constexpr core::Endpoint AnimalRouletteResult{"AnimalRouletteResult", core::Host::Admin,
                                                     "//api/AnimalRoulette/get_result"};
} // namespace AnimalRoulletConfig

// The controller's view of a status payload, the light position as the draw; nothing when not an object.
std::optional<RoundStatus> readAnimalRouletteStatus(const records::Json& payload);

} // namespace roundtables
