#pragma once

// The head and tail table's records: the status pushed on "head_tail_status", its replies and addresses.

#include "core/network/Endpoints.h"
#include "records/RecordJson.h"
#include "roundtables/AndarBaharRecords.h"
#include "roundtables/RoundRecords.h"

#include <QString>

#include <optional>
#include <vector>

namespace roundtables {

struct HTGameCard {
    QString id, head_tail_id, card, added_date;
};
RECORD(HTGameCard, id, head_tail_id, card, added_date)

struct HTOnlineUser {
    QString id, name, user_type, wallet, profile_pic;
};
RECORD(HTOnlineUser, id, name, user_type, wallet, profile_pic)

// The payload of "head_tail_status"; my_head_bet and my_tail_bet are the player's own stakes.
struct HTRootObject {
    std::vector<BotUser> bot_user;
    QString message;
    std::vector<ABGameData> game_data;
    std::vector<HTGameCard> game_cards;
    std::vector<HTOnlineUser> online_users;
    int online = 0;
    engine::Money my_head_bet, my_tail_bet, head_bet, tail_bet;
    std::vector<LastWinning> last_winning;
    int code = 0;
};
RECORD(HTRootObject, bot_user, message, game_data, game_cards, online_users, online, my_head_bet, my_tail_bet,
       head_bet, tail_bet, last_winning, code)

namespace HeadTailConfig {
inline constexpr core::Endpoint HeadTailPutBet{"HeadTailPutBet", core::Host::Admin,
                                               "//api/HeadTail/place_bet"};
inline constexpr core::Endpoint HeadTailResult{"HeadTailResult", core::Host::Admin,
                                               "//api/HeadTail/get_result"};
} // namespace HeadTailConfig

// The controller's view of a status payload (the own stakes included); nothing when it is not an object.
std::optional<RoundStatus> readHeadTailStatus(const records::Json& payload);

} // namespace roundtables
