/*
 * Describes the messages as plain structs without behaviour, each followed by a RECORD line that
 * lists its members again, so a new member has to be added in both places. Small records nest by
 * value in larger ones and are therefore declared before them. A status reply can be read more
 * than once: first as StatusEnvelope for its code, then as the view that suits the table, while
 * narrow views such as DealSeries pick out single keys. The views give some shared keys different
 * types, so code moved from one view to another may need conversions.
 */
#pragma once

// The records the rummy tables exchange with the socket host and the admin host. Member names are the JSON
// keys; ids, counts and flags are text unless declared int or bool. Amounts in replies are engine::Money;
// a payload's amount is text (Money::toText()), as the server reads it.

#include "records/RecordJson.h"

#include <vector>

namespace rummy {

// ---- Payloads the table emits ------------------------------------------------------------------------

struct PointRummyTableData {
    // The last key is "Id" with a capital, unlike the "id" of the replies; renaming the member
    // would change the key that is sent.
    QString user_id;
    QString token;
    QString no_of_players;
    QString tournament_id;
    QString boot_value;
    QString Id;
};
RECORD(PointRummyTableData, user_id, token, no_of_players, tournament_id, boot_value, Id)

struct tournamnentStartGame {
    QString user_id;
    QString token;
    QString tournament_id;
};
RECORD(tournamnentStartGame, user_id, token, tournament_id)

struct basicID {
    // For requests that need nothing beyond the user and the token; the payloads around it repeat
    // these two members and add their own.
    QString user_id;
    QString token;
};
RECORD(basicID, user_id, token)

struct GameCardData {
    QString user_id;
    QString token;
    // Spelled without an underscore here, while the replies use "game_id". The two are different
    // keys and cannot be swapped.
    QString gameid;
};
RECORD(GameCardData, user_id, token, gameid)

struct GamePackData {
    QString user_id;
    QString token;
    // A text member, so a JSON document placed here travels as a string inside the payload and not
    // as a nested object.
    QString json;
};
RECORD(GamePackData, user_id, token, json)

struct GameCardDropData {
    // The one dropped card, beside a json text member of the same kind as in GamePackData.
    QString card;
    QString user_id;
    QString token;
    QString json;
};
RECORD(GameCardDropData, card, user_id, token, json)

struct finalcarddata {
    // One group of a hand, with the same two keys that RummyHand::cardsWithMe() writes for a
    // non-empty group.
    QString card_group;
    std::vector<QString> cards;
};
RECORD(finalcarddata, card_group, cards)

// ---- Socket replies ----------------------------------------------------------------------------------

struct Table {
    // A seat row. It has the members of TableUser except total_points, and those of PlayerData
    // except boot_value, so a change to the seat keys concerns all three.
    QString id;
    QString table_id;
    QString user_id;
    QString seat_position;
    QString added_date;
    QString updated_date;
    QString isDeleted;
    QString name;
    QString mobile;
    QString profile_pic;
    engine::Money wallet;
    QString user_type;
    QString no_of_players;
};
RECORD(Table, id, table_id, user_id, seat_position, added_date, updated_date, isDeleted, name, mobile,
       profile_pic, wallet, user_type, no_of_players)

struct SocketResponse {
    QString message;
    std::vector<Table> table_data;
    int code = 0;
};
RECORD(SocketResponse, message, table_data, code)

struct MYCardData {
    // One row per card, with the group's code repeated on the row. CardGroup is the other shape,
    // where one entry holds the list of a group's cards.
    QString id;
    QString card;
    QString card_group;
};
RECORD(MYCardData, id, card, card_group)

struct JsonCardData {
    std::vector<MYCardData> cards;
    QString message;
    int code = 0;
};
RECORD(JsonCardData, cards, message, code)

struct singlecarddata {
    // Despite the plural this is a single text; the list is the card member of OneCard, which
    // holds these records.
    QString cards;
};
RECORD(singlecarddata, cards)

struct OneCard {
    QString message;
    int code = 0;
    // A list even for one card, so check that it is not empty before reading the first entry.
    std::vector<singlecarddata> card;
};
RECORD(OneCard, message, code, card)

struct DropCardData {
    // Carries an id with the code, which DropCard, the entry of the open pile in the status views,
    // does not have.
    QString id;
    QString card;
};
RECORD(DropCardData, id, card)

struct DropCardResponse {
    QString message;
    int code = 0;
    // The same key as in OneCard, but the entries differ: here the code is under "card", there
    // under "cards".
    std::vector<DropCardData> card;
};
RECORD(DropCardResponse, message, code, card)

struct OnDropCardData {
    // Has the same members as StatusEnvelope: an outcome without further data.
    QString message;
    int code = 0;
};
RECORD(OnDropCardData, message, code)

struct GameResponse {
    QString message;
    // A number here, while the live status view holds active_game_id as text, so comparing the two
    // needs a conversion.
    int game_id = 0;
    engine::Money table_amount;
    int code = 0;
};
RECORD(GameResponse, message, game_id, table_amount, code)

// ---- The status reply's parts ------------------------------------------------------------------------

struct TableUser {
    QString id;
    QString table_id;
    // "0" marks an empty seat.
    QString user_id;
    QString seat_position;
    QString added_date;
    QString updated_date;
    QString isDeleted;
    QString name;
    QString mobile;
    // The running total sits on the seat row and is text, so convert it before adding or
    // comparing: as text, "100" sorts before "20".
    QString total_points;
    // A file name under the admin host's "/data/post/".
    QString profile_pic;
    engine::Money wallet;
    QString user_type;
    QString no_of_players;
};
RECORD(TableUser, id, table_id, user_id, seat_position, added_date, updated_date, isDeleted, name, mobile,
       total_points, profile_pic, wallet, user_type, no_of_players)

struct TableDetail {
    QString id;
    engine::Money boot_value;
    QString no_of_players;
    engine::Money maximum_blind;
    engine::Money chaal_limit;
    engine::Money pot_limit;
    // This member is the one difference from TableDetail2, which reads the key "Private" in its
    // place.
    QString private_value;
    QString code;
    QString added_date;
    QString updated_date;
    QString isDeleted;
};
RECORD(TableDetail, id, boot_value, no_of_players, maximum_blind, chaal_limit, pot_limit, private_value, code,
       added_date, updated_date, isDeleted)

struct TableDetail2 {
    QString id;
    engine::Money boot_value;
    QString no_of_players;
    engine::Money maximum_blind;
    engine::Money chaal_limit;
    engine::Money pot_limit;
    // The capital matters twice: it is part of the JSON key, and the lower-case word is a C++
    // keyword that cannot name a member.
    QString Private;
    QString code;
    QString added_date;
    QString updated_date;
    QString isDeleted;
};
RECORD(TableDetail2, id, boot_value, no_of_players, maximum_blind, chaal_limit, pot_limit, Private, code,
       added_date, updated_date, isDeleted)

struct CardGroup {
    // The same shape as finalcarddata, but used for reading: GameUser holds one of these for each
    // group of a player's cards.
    QString card_group;
    std::vector<QString> cards;
};
RECORD(CardGroup, card_group, cards)

struct GameUser {
    QString user_id;
    // "1" once the player dropped.
    QString packed;
    QString name;
    // An amount, unlike result, score and total below it, which stay text and need converting
    // before any arithmetic.
    engine::Money win;
    QString result;
    QString score;
    QString total;
    std::vector<CardGroup> cards;
};
RECORD(GameUser, user_id, packed, name, win, result, score, total, cards)

struct GameUserCards {
    // The player is wrapped in an object under "user", so an entry of game_users_cards is reached
    // through .user, while an entry of game_users is a GameUser directly.
    GameUser user;
};
RECORD(GameUserCards, user)

// One player's groups flattened for the result strip: codes with "Empty" between groups.
struct FlattenedUserCards {
    QString user_id;
    // Not a count of cards: two groups of three cards give seven entries, one of them the "Empty"
    // between the groups. Code that looks up card pictures or counts cards has to treat that entry
    // apart.
    std::vector<QString> all_cards;
};
RECORD(FlattenedUserCards, user_id, all_cards)

struct LastCard {
    // Describes the latest draw as a whole row, so a reader can tell both the player and the pile
    // from it.
    QString id;
    QString game_id;
    // Who drew it.
    QString user_id;
    QString card;
    QString packed;
    // "0" when it was drawn from the closed deck.
    QString is_drop_card;
    QString added_date;
    QString updated_date;
    QString isDeleted;
};
RECORD(LastCard, id, game_id, user_id, card, packed, is_drop_card, added_date, updated_date, isDeleted)

struct DropCard {
    QString card;
};
RECORD(DropCard, card)

struct DiscardedCard {
    // The row of LastCard without packed and is_drop_card.
    QString id;
    QString game_id;
    QString user_id;
    QString card;
    QString added_date;
    QString updated_date;
    QString isDeleted;
};
RECORD(DiscardedCard, id, game_id, user_id, card, added_date, updated_date, isDeleted)

struct Pointss {
    // Has the same members as Points, yet the two are separate types: a list of one cannot be
    // assigned to a list of the other. PointRummyGameData uses Points, the other status views use
    // this one.
    QString game_id;
    QString user_id;
    QString points;
    QString total_points;
    QString name;
};
RECORD(Pointss, game_id, user_id, points, total_points, name)

struct Points {
    QString game_id;
    QString user_id;
    QString points;
    QString total_points;
    QString name;
};
RECORD(Points, game_id, user_id, points, total_points, name)

struct CachetaGameLog {
    // Shares its members with PointRummyGameLog, again as a separate type. The json member is text
    // and would have to be parsed on its own to look inside.
    QString id;
    QString game_id;
    QString user_id;
    QString action;
    QString json;
    QString seen;
    engine::Money amount;
    QString points;
    QString timeout;
    QString added_date;
};
RECORD(CachetaGameLog, id, game_id, user_id, action, json, seen, amount, points, timeout, added_date)

struct PointRummyGameLog {
    QString id;
    QString game_id;
    QString user_id;
    QString action;
    QString json;
    QString seen;
    engine::Money amount;
    QString points;
    QString timeout;
    QString added_date;
};
RECORD(PointRummyGameLog, id, game_id, user_id, action, json, seen, amount, points, timeout, added_date)

// ---- The status reply, in the views the table reads it as --------------------------------------------

// The envelope, read first: 403 means the user no longer sits at the table.
struct StatusEnvelope {
    // Holds just these two keys, so the code can be tested before a larger view is chosen for the
    // rest of the reply.
    QString message;
    int code = 0;
};
RECORD(StatusEnvelope, message, code)

// The live view of the table and its game.
struct CachetaGameData {
    std::vector<TableUser> table_users;
    TableDetail table_detail;
    // Empty between games.
    QString active_game_id;
    // 0 waiting, 1 running, 2 finished.
    int game_status = 0;
    engine::Money table_amount;
    std::vector<Pointss> points;
    std::vector<CachetaGameLog> game_log;
    std::vector<TableUser> all_users;
    // Goes together with declare_user_id, which names a player by id as text; read the flag first,
    // since the id alone does not say whether a declaration was made.
    bool declare = false;
    QString declare_user_id;
    std::vector<GameUser> game_users;
    // Whose turn it is.
    QString chaal;
    engine::Money game_amount;
    LastCard last_card;
    int cut_point = 0;
    int round = 0;
    // The open pile, top first.
    std::vector<DropCard> drop_card;
    // The wild card's code.
    QString joker;
    QString message;
    int code = 0;
};
RECORD(CachetaGameData, table_users, table_detail, active_game_id, game_status, table_amount, points,
       game_log, all_users, declare, declare_user_id, game_users, chaal, game_amount, last_card, cut_point,
       round, drop_card, joker, message, code)

// The reply of a finished game, kept per game.
struct PointRummyGameData {
    // Has the keys of CachetaGameData and adds discarded_card, game_users_cards and
    // winner_user_id. Points and log rows use their own types here, so these lists cannot be
    // copied straight from the live view.
    std::vector<TableUser> table_users;
    TableDetail table_detail;
    QString active_game_id;
    int game_status = 0;
    engine::Money table_amount;
    std::vector<Points> points;
    std::vector<PointRummyGameLog> game_log;
    std::vector<TableUser> all_users;
    bool declare = false;
    QString declare_user_id;
    std::vector<GameUser> game_users;
    QString chaal;
    engine::Money game_amount;
    LastCard last_card;
    std::vector<DiscardedCard> discarded_card;
    int cut_point = 0;
    int round = 0;
    std::vector<DropCard> drop_card;
    QString joker;
    QString message;
    // The players with their card groups, wrapped as GameUserCards; flattening them for the result
    // strip starts from user.cards.
    std::vector<GameUserCards> game_users_cards;
    QString winner_user_id;
    int code = 0;
};
RECORD(PointRummyGameData, table_users, table_detail, active_game_id, game_status, table_amount, points,
       game_log, all_users, declare, declare_user_id, game_users, chaal, game_amount, last_card,
       discarded_card, cut_point, round, drop_card, joker, message, game_users_cards, winner_user_id, code)

// The finished game as the result panel reads it; flattened_user_cards is filled by the table itself.
struct RummyGameData {
    std::vector<TableUser> table_users;
    // Read in the shape of a seat row and not as TableDetail, so boot_value and the limits are not
    // available from this view.
    TableUser table_detail;
    // A number in this view, as are declare_user_id and chaal below; the live view holds the three
    // as text. Zero is the starting value, where a text id starts empty.
    int active_game_id = 0;
    int game_status = 0;
    engine::Money table_amount;
    std::vector<Pointss> points;
    std::vector<CachetaGameLog> game_log;
    std::vector<TableUser> all_users;
    bool declare = false;
    int declare_user_id = 0;
    std::vector<GameUser> game_users;
    int chaal = 0;
    engine::Money game_amount;
    LastCard last_card;
    int cut_point = 0;
    std::vector<DropCard> drop_card;
    QString joker;
    QString message;
    std::vector<GameUserCards> game_users_cards;
    QString winner_user_id;
    int code = 0;
    // Derived from the players' card groups, so it has to be built again when a new result
    // replaces the old one.
    std::vector<FlattenedUserCards> flattened_user_cards;
};
RECORD(RummyGameData, table_users, table_detail, active_game_id, game_status, table_amount, points, game_log,
       all_users, declare, declare_user_id, game_users, chaal, game_amount, last_card, cut_point, drop_card,
       joker, message, game_users_cards, winner_user_id, code, flattened_user_cards)

// The deals and tournament tables' status view.
struct RootObject2 {
    std::vector<TableUser> table_users;
    // Uses TableDetail2, so the private flag comes from the key "Private". Ids stay text in this
    // view, but chaal is a number, unlike in CachetaGameData.
    TableDetail2 table_detail;
    QString active_game_id;
    int game_status = 0;
    engine::Money table_amount;
    std::vector<Pointss> points;
    std::vector<CachetaGameLog> game_log;
    std::vector<TableUser> all_users;
    bool declare = false;
    QString declare_user_id;
    std::vector<GameUser> game_users;
    int chaal = 0;
    engine::Money game_amount;
    LastCard last_card;
    int cut_point = 0;
    std::vector<DropCard> drop_card;
    QString joker;
    QString message;
    // Separate from winner_user_id below: this one names the winner of the table's whole series,
    // that one belongs to the single game.
    QString table_winner_id;
    std::vector<GameUserCards> game_users_cards;
    QString winner_user_id;
    int code = 0;
};
RECORD(RootObject2, table_users, table_detail, active_game_id, game_status, table_amount, points, game_log,
       all_users, declare, declare_user_id, game_users, chaal, game_amount, last_card, cut_point, drop_card,
       joker, message, table_winner_id, game_users_cards, winner_user_id, code)

// A deals status read for the series alone: "0" until the server names the table's winner.
struct DealSeries {
    // Also a member of RootObject2; this view reads it without needing the other keys to fit. Test
    // for "0" as text, because an undecided series is not an empty string.
    QString table_winner_id;
};
RECORD(DealSeries, table_winner_id)

// What a tournament's status reply adds: the tournament, its round and the deals of the round, and at a
// round's end the server's message and the next round's start.
struct Table_Detail {
    // Read from the same key, table_detail, as TableDetail and TableDetail2, but it takes just the
    // tournament's progress. With deal_round 2 and total_deal_round 3, the second of three deals
    // is meant.
    QString tournament_id;
    int round = 0;
    int total_deal_round = 0;
    int deal_round = 0;
};
RECORD(Table_Detail, tournament_id, round, total_deal_round, deal_round)

struct TournamentGameData {
    Table_Detail table_detail;
    // Stands at the top level of the reply, while the current round it belongs with is inside
    // table_detail.
    int total_round = 0;
    QString message;
    QString next_round_start_time;
};
RECORD(TournamentGameData, table_detail, total_round, message, next_round_start_time)

// ---- Lobby replies -----------------------------------------------------------------------------------

struct TableData {
    // A lobby row for a kind of table, not a seat: the two amounts are Money, while online_members
    // and no_of_players are counts held as text.
    QString id;
    engine::Money point_value;
    engine::Money boot_value;
    QString added_date;
    QString updated_date;
    QString isDeleted;
    QString online_members;
    QString no_of_players;
};
RECORD(TableData, id, point_value, boot_value, added_date, updated_date, isDeleted, online_members,
       no_of_players)

struct ResponseData {
    QString message;
    std::vector<TableData> table_data;
    int code = 0;
};
RECORD(ResponseData, message, table_data, code)

struct PoolTableData {
    QString id;
    engine::Money boot_value;
    // Points rather than an amount, hence text beside the Money members; winning_amount below is
    // the sum of money.
    QString pool_point;
    engine::Money maximum_blind;
    engine::Money chaal_limit;
    engine::Money pot_limit;
    engine::Money winning_amount;
    QString name;
    QString founder_id;
    QString max_player;
    QString invitation_code;
    QString password;
    QString viewer_status;
    QString added_date;
    QString updated_date;
    QString isDeleted;
    QString online_members;
    QString no_of_players;
};
RECORD(PoolTableData, id, boot_value, pool_point, maximum_blind, chaal_limit, pot_limit, winning_amount, name,
       founder_id, max_player, invitation_code, password, viewer_status, added_date, updated_date, isDeleted,
       online_members, no_of_players)

struct PoolResponseData {
    QString message;
    std::vector<PoolTableData> table_data;
    int code = 0;
};
RECORD(PoolResponseData, message, table_data, code)

struct LudoTableData {
    QString id;
    QString room_id;
    engine::Money boot_value;
    engine::Money maximum_blind;
    engine::Money chaal_limit;
    engine::Money pot_limit;
    QString added_date;
    QString updated_date;
    QString isDeleted;
    QString online_members;
    QString no_of_players;
};
RECORD(LudoTableData, id, room_id, boot_value, maximum_blind, chaal_limit, pot_limit, added_date,
       updated_date, isDeleted, online_members, no_of_players)

struct LudoRoot {
    QString message;
    std::vector<TableData> table_data;
    int code = 0;
};
RECORD(LudoRoot, message, table_data, code)

struct PlayerData {
    // Shared by three replies: TableDataifalready directly, PrivateRummyTable and JoinRootObject
    // through the aliases below. Adding or renaming a member changes what all three read.
    QString id;
    QString table_id;
    QString user_id;
    QString seat_position;
    QString added_date;
    QString updated_date;
    QString isDeleted;
    QString name;
    QString mobile;
    QString profile_pic;
    engine::Money wallet;
    QString user_type;
    QString no_of_players;
    engine::Money boot_value;
};
RECORD(PlayerData, id, table_id, user_id, seat_position, added_date, updated_date, isDeleted, name, mobile,
       profile_pic, wallet, user_type, no_of_players, boot_value)

struct DealTableEntry {
    QString id;
    QString table_id;
    QString user_id;
    QString seat_position;
    QString total_points;
    QString card;
    QString card_position;
    QString added_date;
    QString updated_date;
    QString isDeleted;
    QString name;
    QString mobile;
    QString profile_pic;
    // Text here, unlike the Money wallet of Table, TableUser and PlayerData, so code written for
    // those rows does not carry over unchanged.
    QString wallet;
    QString user_type;
    QString fcm;
    engine::Money boot_value;
    QString online_members;
};
RECORD(DealTableEntry, id, table_id, user_id, seat_position, total_points, card, card_position, added_date,
       updated_date, isDeleted, name, mobile, profile_pic, wallet, user_type, fcm, boot_value, online_members)

struct DealTableData {
    QString message;
    std::vector<DealTableEntry> table_data;
    int code = 0;
};
RECORD(DealTableData, message, table_data, code)

// Code 205: the user already has a seat at a table of this kind, described by the first entry.
struct TableDataifalready {
    QString message;
    // Look at the code before using the first entry, since its meaning as the user's present seat
    // is tied to 205.
    std::vector<PlayerData> table_data;
    QString no_of_players;
    int code = 0;
};
RECORD(TableDataifalready, message, table_data, no_of_players, code)

// The private table calls' seat rows.
using PrivateTableData = PlayerData;
using JoinTableData = PlayerData;

struct PrivateRummyTable {
    QString message;
    // A number, while the table_id of the rows in table_data is text; convert one of them before
    // comparing.
    int table_id = 0;
    std::vector<PrivateTableData> table_data;
    QString table_code;
    int code = 0;
};
RECORD(PrivateRummyTable, message, table_id, table_data, table_code, code)

struct JoinRootObject {
    // Like PrivateRummyTable without table_id and table_code, so the table's id has to be taken
    // from a seat row.
    QString message;
    std::vector<JoinTableData> table_data;
    int code = 0;
};
RECORD(JoinRootObject, message, table_data, code)

} // namespace rummy
