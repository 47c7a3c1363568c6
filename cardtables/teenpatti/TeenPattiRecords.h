/*
 * Plain records for the teen patti requests and replies, with no behaviour of their own. Each
 * struct is followed by a RECORD line that lists its fields for the JSON code, so a field added to
 * a struct has to be added to that line as well. Flags such as packed and seen stay as text and
 * are compared with "1", while reply amounts are held as engine::Money. The functions in
 * TeenPattiRules take these rows and depend on their order in the vectors.
 */
#pragma once

#include "records/RecordJson.h"
#include "rummy/RummyRecords.h"

#include <QString>

#include <vector>

namespace cardtables {

// Payloads of the "/teenpatti" events: each is sent as one JSON object in field order, an amount as its
// text. Amounts in replies are engine::Money.
struct TPTableData {
    QString user_id, token, boot_value;
};
RECORD(TPTableData, user_id, token, boot_value)

struct TPTableuserData {
    QString user_id, token;
};
RECORD(TPTableuserData, user_id, token)

struct TPUserChaalData {
    QString user_id, plus, bot, token;
};
RECORD(TPUserChaalData, user_id, plus, bot, token)

struct PackData {
    QString user_id, token, timeout;
};
RECORD(PackData, user_id, token, timeout)

struct TPSlideShowData {
    QString user_id, prev_user_id, token;
};
RECORD(TPSlideShowData, user_id, prev_user_id, token)

struct TPemitslideshowData {
    QString user_id, token, slide_id, type;
};
RECORD(TPemitslideshowData, user_id, token, slide_id, type)

struct TabbleData {
    QString Id, user_id, token, no_of_players, tournament_id, boot_value;
};
RECORD(TabbleData, Id, user_id, token, no_of_players, tournament_id, boot_value)

// One seat row of the table ("0" as user_id is an empty seat).
struct TPUserData {
    QString id, table_id, user_id, seat_position, added_date, updated_date, isDeleted, user_type, name,
        mobile, profile_pic;
    engine::Money wallet;
};
RECORD(TPUserData, id, table_id, user_id, seat_position, added_date, updated_date, isDeleted, user_type, name,
       mobile, profile_pic, wallet)

// The "get-table" reply.
struct ApiResponse {
    QString message;
    // TeenPattiRules::tableIdOf takes the table id from the first of these rows.
    std::vector<TPUserData> table_data;
    // Zero until a reply fills it in, so a default record fails the check for 200 in tableIdOf.
    int code = 0;
};
RECORD(ApiResponse, message, table_data, code)

// The "start-game" reply.
struct TPGameResponse {
    QString message;
    int game_id = 0;
    engine::Money table_amount;
    int code = 0;
};
RECORD(TPGameResponse, message, game_id, table_amount, code)

struct TPGameLog {
    // moveBadge reads two of these: seen "1" gives "Chaal" rather than "Blind", and plus "1" adds
    // " 2x".
    QString id, game_id, user_id, action, plus, seen;
    engine::Money amount;
    QString points, timeout, added_date;
};
RECORD(TPGameLog, id, game_id, user_id, action, plus, seen, amount, points, timeout, added_date)

struct TPGameUser {
    // A packed value of "1" means the player is out of the hand; other text, including an empty
    // one, counts as still playing. The order of these rows in a vector is the turn order that
    // previousPlayer walks backwards.
    QString id, game_id, user_id, card1, card2, card3, packed, seen, added_date, updated_date, name, mobile,
        profile_pic;
    engine::Money wallet;
};
RECORD(TPGameUser, id, game_id, user_id, card1, card2, card3, packed, seen, added_date, updated_date, name,
       mobile, profile_pic, wallet)

struct TPCard {
    QString card1, card2, card3;
};
RECORD(TPCard, card1, card2, card3)

struct SlideShowItem {
    // A status of "0" marks a request still waiting for its answer.
    QString id, user_id, prev_id, game_id, status, added_date, updated_date, name;
};
RECORD(SlideShowItem, id, user_id, prev_id, game_id, status, added_date, updated_date, name)

struct SlideShowCard {
    QString id, game_id, user_id, card1, card2, card3, packed, seen, added_date, updated_date, name;
};
RECORD(SlideShowCard, id, game_id, user_id, card1, card2, card3, packed, seen, added_date, updated_date, name)

// The status reply: the whole table and game, drawn again from scratch each time.
struct TPGameResponseData {
    std::vector<TPUserData> table_users;
    rummy::TableDetail table_detail;
    QString active_game_id;
    int game_status = 0;
    engine::Money table_amount;
    std::vector<TPGameLog> game_log;
    std::vector<TPUserData> all_users;
    std::vector<TPGameUser> game_users;
    QString chaal;
    engine::Money game_amount;
    std::vector<TPCard> cards;
    // pendingSideShow returns a pointer into a list of this type, so the list must stay alive and
    // unchanged while that pointer is in use.
    std::vector<SlideShowItem> slide_show;
    std::vector<SlideShowCard> slide_show_from_cards;
    std::vector<SlideShowCard> slide_show_to_cards;
    QString message;
    QString winner_user_id;
    int code = 0;
};
RECORD(TPGameResponseData, table_users, table_detail, active_game_id, game_status, table_amount, game_log,
       all_users, game_users, chaal, game_amount, cards, slide_show, slide_show_from_cards,
       slide_show_to_cards, message, winner_user_id, code)

// One public table of the list.
struct TeenPattiTableData {
    QString id;
    // The limits arrive as data here, whereas TeenPattiPrivateHandler works out the ones it shows
    // from the boot.
    engine::Money boot_value, maximum_blind, chaal_limit, pot_limit;
    QString added_date, updated_date, isDeleted, online_members;
    engine::Money min_amount;
};
RECORD(TeenPattiTableData, id, boot_value, maximum_blind, chaal_limit, pot_limit, added_date, updated_date,
       isDeleted, online_members, min_amount)

struct TeenPattiResponseData {
    QString message;
    std::vector<TeenPattiTableData> table_data;
    int code = 0;
};
RECORD(TeenPattiResponseData, message, table_data, code)

// The private table creation reply; its seat rows are not read.
struct TeenPattiRootObject {
    QString message;
    // Arrives as a number; TeenPattiPrivateHandler turns it into text before storing it under
    // "table_id", the key that a join fills with the typed code.
    int table_id = 0;
    int code = 0;
};
RECORD(TeenPattiRootObject, message, table_id, code)

// The join-by-code and custom-boot replies: only the verdict is read.
struct joinTPRootObject {
    QString message;
    // TeenPattiPrivateHandler::join goes on to the table for 200 and 406 alike, and stops on other
    // values, including this default of 0.
    int code = 0;
};
RECORD(joinTPRootObject, message, code)

} // namespace cardtables
