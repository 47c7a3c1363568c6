#pragma once

// The jhandi munda table's records: the status pushed on "jhandi_munda_status" (each drawn card is a die's
// face, "1" to "6"), and its addresses.

#include "core/network/Endpoints.h"
#include "records/RecordJson.h"
#include "roundtables/AndarBaharRecords.h"
#include "roundtables/RoundRecords.h"

#include <QString>

#include <optional>
#include <vector>

namespace roundtables {

struct JMGameData {
    QString id, room_id, winning, status, added_date;
    int time_remaining = 0;
    QString end_datetime, updated_date;
};
RECORD(JMGameData, id, room_id, winning, status, added_date, time_remaining, end_datetime, updated_date)

struct JMGameCard {
    QString id, jhandi_munda_id, card, added_date;
};
RECORD(JMGameCard, id, jhandi_munda_id, card, added_date)

// The payload of "jhandi_munda_status". The online users are full user rows the table does not read.
struct JMRootObject {
    std::vector<BotUser> bot_user;
    QString message;
    std::vector<JMGameData> game_data;
    std::vector<JMGameCard> game_cards;
    QString online;
    std::vector<records::Json> online_users;
    engine::Money heart_amount, spade_amount, diamond_amount, club_amount, face_amount, flag_amount;
    std::vector<LastWinning> last_winning;
    int code = 0;
};
RECORD(JMRootObject, bot_user, message, game_data, game_cards, online, online_users, heart_amount,
       spade_amount, diamond_amount, club_amount, face_amount, flag_amount, last_winning, code)

namespace JhandiMundaConfig {
inline constexpr core::Endpoint JhundiMunda_Prediction_PutBet{
    "JhundiMunda_Prediction_PutBet", core::Host::Admin, "//api/JhandiMunda/place_bet"};
inline constexpr core::Endpoint JhandimundaResult{"JhandimundaResult", core::Host::Admin,
                                                  "//api/JhandiMunda/get_result"};
} // namespace JhandiMundaConfig

// The controller's view of a status payload, the dice faces as the draw; nothing when it is not an object.
std::optional<RoundStatus> readJhandiMundaStatus(const records::Json& payload);

} // namespace roundtables
