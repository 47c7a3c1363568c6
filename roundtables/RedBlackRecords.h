#pragma once

// The red and black table's records: the status pushed on "red_black_status", its own-result reply and its
// addresses.

#include "core/network/Endpoints.h"
#include "records/RecordJson.h"
#include "roundtables/AndarBaharRecords.h"
#include "roundtables/RoundRecords.h"

#include <optional>
#include <vector>

namespace roundtables {

using RBBotUser = BotUser;
using RedAndBlackBetResult = RoundBetResult;

// winning is the colour ("1" red, "2" black), winning_rule the hand category ("2" pair to "6" set).
struct RBGameData {
    QString id, room_id, winning, winning_rule, status, added_date;
    int time_remaining = 0;
    QString end_datetime, updated_date;
};
RECORD(RBGameData, id, room_id, winning, winning_rule, status, added_date, time_remaining, end_datetime,
       updated_date)

struct RBGameCard {
    QString id, red_black_id, card, added_date;
};
RECORD(RBGameCard, id, red_black_id, card, added_date)

struct RBLastWinning {
    QString id, room_id, main_card, winning, winning_rule, status;
    engine::Money winning_amount, user_amount, comission_amount, total_amount, admin_profit;
    QString end_datetime, random, added_date, updated_date;
};
RECORD(RBLastWinning, id, room_id, main_card, winning, winning_rule, status, winning_amount, user_amount,
       comission_amount, total_amount, admin_profit, end_datetime, random, added_date, updated_date)

struct RBOnlineUser {
    QString id, name, user_type, bank_detail, adhar_card, upi;
};
RECORD(RBOnlineUser, id, name, user_type, bank_detail, adhar_card, upi)

// The payload of "red_black_status".
struct RBRootObject {
    std::vector<RBBotUser> bot_user;
    QString message;
    std::vector<RBGameData> game_data;
    std::vector<RBGameCard> game_cards;
    QString online;
    std::vector<RBOnlineUser> online_users;
    engine::Money red_amount, black_amount, pair_amount, color_amount, sequence_amount, pure_sequence_amount,
        set_amount;
    std::vector<QString> last_bet;
    std::vector<RBLastWinning> last_winning;
    int code = 0;
};
RECORD(RBRootObject, bot_user, message, game_data, game_cards, online, online_users, red_amount, black_amount,
       pair_amount, color_amount, sequence_amount, pure_sequence_amount, set_amount, last_bet, last_winning,
       code)

namespace RBConfig {
inline constexpr core::Endpoint RedAndBlackPutBet{"RedAndBlackPutBet", core::Host::Admin,
                                                  "//api/RedBlack/place_bet"};
inline constexpr core::Endpoint RedAndBlackResult{"RedAndBlackResult", core::Host::Admin,
                                                  "//api/RedBlack/get_result"};
} // namespace RBConfig

// The option code that bets on a winning rule ("2" pair is option "3", up to "6" set, option "7"); empty for
// any other rule.
QString redBlackRuleOption(const QString& winningRule);

// The controller's view of a status payload (the winning hand category wins beside the colour); nothing
// when it is not a JSON object.
std::optional<RoundStatus> readRedBlackStatus(const records::Json& payload);

} // namespace roundtables
