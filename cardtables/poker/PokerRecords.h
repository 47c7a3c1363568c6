#pragma once

// The poker table's payloads and replies; members are the JSON keys. A payload's amount is its text; amounts
// in replies are engine::Money.

#include "records/RecordJson.h"

#include <vector>

namespace cardtables {

// Join ("table-users") and leave ("leave-table"); a leave leaves blind_1 unset.
struct PokerTableData {
    QString user_id;
    QString token;
    QString blind_1;
};
RECORD(PokerTableData, user_id, token, blind_1)

struct PokerStartGame {
    QString user_id;
    QString token;
    QString blind_1;
    QString table_id;
};
RECORD(PokerStartGame, user_id, token, blind_1, table_id)

// One "chaal": check, call or raise; raise is left unset.
struct PokerUserChaalData {
    QString user_id;
    QString plus;
    QString token;
    QString rule;
    QString value;
    QString game_id;
    QString chaal_type;
    QString amount;
    QString raise;
};
RECORD(PokerUserChaalData, user_id, plus, token, rule, value, game_id, chaal_type, amount, raise)

struct PokerPackData {
    QString user_id;
    QString token;
    QString timeout;
};
RECORD(PokerPackData, user_id, token, timeout)

struct PokerTable {
    QString id, poker_table_id, user_id, seat_position, role;
    engine::Money game_wallet;
    QString added_date, updated_date, isDeleted, user_type, name, mobile, profile_pic;
    engine::Money wallet, master_boot_value;
};
RECORD(PokerTable, id, poker_table_id, user_id, seat_position, role, game_wallet, added_date, updated_date,
       isDeleted, user_type, name, mobile, profile_pic, wallet, master_boot_value)

// The reply of "table-users" and of "leave-table".
struct PokerJoinTableResponse {
    QString message;
    std::vector<PokerTable> table_data;
    int code = 0;
};
RECORD(PokerJoinTableResponse, message, table_data, code)

// The answer to a "chaal" or "pack-game".
struct PokerActionResponse {
    QString message;
    int code = 0;
};
RECORD(PokerActionResponse, message, code)

// A seat row of the status; id "0" marks an empty seat.
struct PokerGameDataTableUser {
    QString id, poker_table_id, user_id;
    int seat_position = 0;
    int role = 0;
    engine::Money game_wallet;
    QString added_date, updated_date, isDeleted, user_type, name, mobile, profile_pic;
    engine::Money wallet, master_boot_value;
};
RECORD(PokerGameDataTableUser, id, poker_table_id, user_id, seat_position, role, game_wallet, added_date,
       updated_date, isDeleted, user_type, name, mobile, profile_pic, wallet, master_boot_value)

struct PokerGameDataTableDetail {
    QString id, master_table_id;
    engine::Money boot_value, maximum_blind, chaal_limit, pot_limit;
    QString private_table, added_date, updated_date, isDeleted;
};
RECORD(PokerGameDataTableDetail, id, master_table_id, boot_value, maximum_blind, chaal_limit, pot_limit,
       private_table, added_date, updated_date, isDeleted)

struct PokerGameDataLastGame {
    QString game_id;
};
RECORD(PokerGameDataLastGame, game_id)

struct PokerGameDataGameLog {
    QString id, game_id, user_id, action, chaal_type, round, seen;
    engine::Money amount, left_amount;
    QString points, timeout, added_date, name, role;
};
RECORD(PokerGameDataGameLog, id, game_id, user_id, action, chaal_type, round, seen, amount, left_amount,
       points, timeout, added_date, name, role)

struct PokerGameDataGameUser {
    QString id, game_id, user_id, role, card1, card2, packed, all_in;
    engine::Money total_amount;
    QString seen, rule, value, added_date, updated_date, name;
};
RECORD(PokerGameDataGameUser, id, game_id, user_id, role, card1, card2, packed, all_in, total_amount, seen,
       rule, value, added_date, updated_date, name)

// A board card, in dealing order.
struct PokerMiddleCard {
    QString card, round;
    engine::Money pot_amount;
    QString added_date;
};
RECORD(PokerMiddleCard, card, round, pot_amount, added_date)

// The player's own hole cards.
struct PokerCard {
    QString card1, card2;
};
RECORD(PokerCard, card1, card2)

// The status reply that every "trigger" fetches.
struct PokerGameData {
    std::vector<PokerGameDataTableUser> table_users;
    PokerGameDataTableDetail table_detail;
    int active_game_id = 0;
    // 2: the game is finished.
    int game_status = 0;
    // The amount to call.
    engine::Money table_amount;
    std::vector<PokerGameDataLastGame> last_games;
    std::vector<PokerGameDataGameLog> game_log;
    std::vector<PokerGameDataTableUser> all_users;
    std::vector<PokerGameDataGameUser> game_users;
    // The user whose turn it is.
    QString chaal;
    std::vector<PokerMiddleCard> middle_card;
    // The pot.
    engine::Money game_amount;
    std::vector<PokerCard> cards;
    // 1: the player may check.
    int check = 0;
    QString round;
    QString message;
    QString winner_user_id;
    int code = 0;
};
RECORD(PokerGameData, table_users, table_detail, active_game_id, game_status, table_amount, last_games,
       game_log, all_users, game_users, chaal, middle_card, game_amount, cards, check, round, message,
       winner_user_id, code)

struct PokerRoom {
    QString id;
    engine::Money boot_value;
    QString city, image, image_bg;
    engine::Money blind_1, blind_2, maximum_blind, chaal_limit, pot_limit;
    QString added_date, updated_date, isDeleted, online_members;
};
RECORD(PokerRoom, id, boot_value, city, image, image_bg, blind_1, blind_2, maximum_blind, chaal_limit,
       pot_limit, added_date, updated_date, isDeleted, online_members)

struct PokerRoomData {
    std::vector<PokerRoom> table_data;
    int code = 0;
};
RECORD(PokerRoomData, table_data, code)

} // namespace cardtables
