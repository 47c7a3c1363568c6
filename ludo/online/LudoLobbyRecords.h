/*
 * Defines the lobby's messages as plain structs, each with a RECORD line naming its members for
 * the JSON conversion. Replies wrap their rows in a message and a code, which the readers compare
 * with 200 before they touch the rows. LudoManager fills the two Emit structs by position, so
 * their member order matters to it as well.
 */
#pragma once

// The records of the online Ludo lobby: the table list of the admin host and the "/ludo_old" table
// connection. Member names are the JSON keys.

#include "records/RecordJson.h"

#include <QString>

#include <vector>

namespace ludo {

struct TableData1 {
    QString id;
    QString room_id;
    // Text, handed to a row as received.
    QString boot_value;
    QString maximum_blind;
    QString chaal_limit;
    QString pot_limit;
    QString added_date;
    QString updated_date;
    QString isDeleted;
    QString online_members;
    QString no_of_players;
};
RECORD(TableData1, id, room_id, boot_value, maximum_blind, chaal_limit, pot_limit, added_date, updated_date,
       isDeleted, online_members, no_of_players)

struct ReciveTableClass {
    QString message;
    std::vector<TableData1> table_data;
    // Starts at 0, which is not 200, so a reply left at its defaults counts as refused.
    int code = 0;
};
RECORD(ReciveTableClass, message, table_data, code)

struct EmitLudoGetTableData {
    QString user_id;
    QString token;
    QString boot_value;
    QString invite_code;
};
RECORD(EmitLudoGetTableData, user_id, token, boot_value, invite_code)

struct EmitDiceRotate {
    QString user_id;
    QString token;
    // ClickOnDisconnect sends "0" here before it leaves.
    QString diceValue;
    QString counter;
};
RECORD(EmitDiceRotate, user_id, token, diceValue, counter)

struct LudoGetTableRes {
    QString id;
    QString ludo_table_id;
    QString user_id;
    QString seat_position;
    QString game_amount;
    QString added_date;
    QString updated_date;
    QString isDeleted;
    QString user_type;
    // Joined with ", " for the seated names.
    QString name;
    QString mobile;
    QString profile_pic;
    QString wallet;
};
RECORD(LudoGetTableRes, id, ludo_table_id, user_id, seat_position, game_amount, added_date, updated_date,
       isDeleted, user_type, name, mobile, profile_pic, wallet)

struct LudoGetTableResData {
    QString message;
    std::vector<LudoGetTableRes> table_data;
    int code = 0;
};
RECORD(LudoGetTableResData, message, table_data, code)

// The status reply: only its envelope is read.
struct LudoStatusReply {
    QString message;
    int code = 0;
};
RECORD(LudoStatusReply, message, code)

} // namespace ludo
