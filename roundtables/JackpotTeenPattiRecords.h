#pragma once

// The jackpot teen patti table's records: the status pushed on "jackpot_status", its own-result reply and
// its addresses.

#include "core/network/Endpoints.h"
#include "records/RecordJson.h"
#include "roundtables/AndarBaharRecords.h"
#include "roundtables/RoundRecords.h"

#include <optional>
#include <vector>

namespace roundtables {

using jktBotUser = BotUser;
using JTPBetResult = RoundBetResult;

// winning is the hand's category, "1" high card to "6" set.
struct jktGameData {
    QString id, room_id, winning, status, added_date;
    int time_remaining = 0;
    QString end_datetime, updated_date;
};
RECORD(jktGameData, id, room_id, winning, status, added_date, time_remaining, end_datetime, updated_date)

struct jktGameCard {
    QString id, jackpot_id, card, added_date;
};
RECORD(jktGameCard, id, jackpot_id, card, added_date)

struct jktLastWinning {
    QString id, room_id, card1, card2, card3, winning, status;
    engine::Money winning_amount, user_amount, comission_amount, total_amount, admin_profit;
    QString end_datetime, random, added_date, updated_date;
};
RECORD(jktLastWinning, id, room_id, card1, card2, card3, winning, status, winning_amount, user_amount,
       comission_amount, total_amount, admin_profit, end_datetime, random, added_date, updated_date)

struct JTPBigWinner {
    engine::Money amount, winning_amount;
    QString name, profile_pic;
};
RECORD(JTPBigWinner, amount, winning_amount, name, profile_pic)

// The payload of "jackpot_status".
struct jktRoot {
    std::vector<jktBotUser> bot_user;
    QString message;
    std::vector<jktGameData> game_data;
    std::vector<jktGameCard> game_cards;
    QString online;
    std::vector<QString> online_users;
    engine::Money high_card_amount, pair_amount, color_amount, sequence_amount, pure_sequence_amount,
        set_amount;
    std::vector<QString> last_bet;
    engine::Money jackpot_amount;
    std::vector<jktLastWinning> last_winning;
    std::vector<JTPBigWinner> big_winner;
    int code = 0;
};
RECORD(jktRoot, bot_user, message, game_data, game_cards, online, online_users, high_card_amount, pair_amount,
       color_amount, sequence_amount, pure_sequence_amount, set_amount, last_bet, jackpot_amount,
       last_winning, big_winner, code)

namespace JackpotTeenPattiConfig {
inline constexpr core::Endpoint JackpotTeenPattiPutBet{"JackpotTeenPattiPutBet", core::Host::Admin,
                                                       "//api/jackpot/place_bet"};
inline constexpr core::Endpoint JackpotTeenPattiResult{"JackpotTeenPattiResult", core::Host::Admin,
                                                       "//api/jackpot/get_result"};
inline constexpr const char* CustomNamespace = "/jackpot";
} // namespace JackpotTeenPattiConfig

// The name of a hand category ("1" "HIGH" to "6" "SET"); empty, logged, for any other value.
QString jackpotCategoryName(const QString& winning);

// The controller's view of a status payload; nothing when it is not a JSON object.
std::optional<RoundStatus> readJackpotTeenPattiStatus(const records::Json& payload);

} // namespace roundtables
