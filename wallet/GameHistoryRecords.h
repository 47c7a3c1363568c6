/*
 * Describes the replies to the game-history requests as C++ structs, which GameHistoryTabs.cpp
 * turns into display rows. Each reply holds a vector of entries beside a status code, and RECORD
 * is given the members of each struct by name. Shapes that several games share are stamped out by
 * macros, which are undefined again after their last use. The row builder reaches the list, the
 * second column, the winnings and the commission through member pointers, so those names may
 * differ from struct to struct; added_date it reads by name, so each entry type has to have it.
 */
#pragma once

// The per-game history replies: one entry shape per family of games, each naming its round by its own
// id field, and one reply per list key.

#include "records/RecordJson.h"

#include <vector>

namespace wallet {

// The entry of the Aviator tab, although its round id field carries the same name as the one in
// DNTGameLogEntry. Of all these members a history row uses four: amount, user_amount,
// comission_amount and added_date.
struct AviatorgamehistorGameData {
    QString id, dragon_tiger_id, user_id, bet, bet_status;
    engine::Money amount, winning_amount, user_amount, comission_amount;
    QString added_date, status, name, avatar;
};
// The macro learns of the members from this list alone, so a member added to the struct has to be
// added here too to become part of the record.
RECORD(AviatorgamehistorGameData, id, dragon_tiger_id, user_id, bet, bet_status, amount, winning_amount,
       user_amount, comission_amount, added_date, status, name, avatar)

// The round tables whose entries also tell which wallets paid the stake.
#define WALLET_SPLIT_STAKE_ENTRY(Type, roundId)                                                              \
    struct Type {                                                                                            \
        QString id, roundId, user_id, bet;                                                                   \
        engine::Money amount, winning_amount, user_amount, comission_amount, minus_unutilized_wallet,        \
            minus_winning_wallet, minus_bonus_wallet;                                                        \
        QString added_date, room_id;                                                                         \
    };                                                                                                       \
    RECORD(Type, id, roundId, user_id, bet, amount, winning_amount, user_amount, comission_amount,           \
           minus_unutilized_wallet, minus_winning_wallet, minus_bonus_wallet, added_date, room_id)
WALLET_SPLIT_STAKE_ENTRY(ColorPredictionGameLogEntry, color_prediction_id)
WALLET_SPLIT_STAKE_ENTRY(BaccaratGameLogEntry, baccarat_id)
WALLET_SPLIT_STAKE_ENTRY(AnimalRouletteGameLogEntry, animal_roulette_id)
WALLET_SPLIT_STAKE_ENTRY(RouletteGameLog, roulette_id)
WALLET_SPLIT_STAKE_ENTRY(DNTGameLogEntry, dragon_tiger_id)
#undef WALLET_SPLIT_STAKE_ENTRY

struct JhandiMundaLogEntry {
    // The ids are kept as text, so nothing such as a leading zero gets lost on the way through a
    // number type.
    QString id, jhandi_munda_id, user_id, bet;
    // The same split of the stake as in WALLET_SPLIT_STAKE_ENTRY. The struct is written out by
    // hand because it has no room_id, which that macro would add.
    engine::Money amount, winning_amount, user_amount, comission_amount, minus_unutilized_wallet,
        minus_winning_wallet, minus_bonus_wallet;
    // Stays as the text that was sent; fetchPage copies it into the row without formatting it.
    QString added_date;
};
// This list mirrors the struct and, like it, leaves out room_id.
RECORD(JhandiMundaLogEntry, id, jhandi_munda_id, user_id, bet, amount, winning_amount, user_amount,
       comission_amount, minus_unutilized_wallet, minus_winning_wallet, minus_bonus_wallet, added_date)

#define WALLET_ROUND_ENTRY(Type, roundId)                                                                    \
    struct Type {                                                                                            \
        QString id, roundId, user_id, bet;                                                                   \
        engine::Money amount, winning_amount, user_amount, comission_amount;                                 \
        QString added_date, room_id;                                                                         \
    };                                                                                                       \
    RECORD(Type, id, roundId, user_id, bet, amount, winning_amount, user_amount, comission_amount,           \
           added_date, room_id)
WALLET_ROUND_ENTRY(ABGameLogEntry, ander_baher_id)
WALLET_ROUND_ENTRY(sevenGameLogEntry, seven_up_id)
WALLET_ROUND_ENTRY(GameLogHeadAndtail, head_tail_id)
#undef WALLET_ROUND_ENTRY

#define WALLET_TABLE_ENTRY(Type)                                                                             \
    struct Type {                                                                                            \
        QString game_id, user_id, action;                                                                    \
        engine::Money amount, user_amount, comission_amount;                                                 \
        QString added_date;                                                                                  \
    };                                                                                                       \
    RECORD(Type, game_id, user_id, action, amount, user_amount, comission_amount, added_date)
WALLET_TABLE_ENTRY(PokerLogEntry)
WALLET_TABLE_ENTRY(PointRummyGameLogEntry)
#undef WALLET_TABLE_ENTRY

struct PoolGameLogEntry {
    // Here game_id is not just a key: the Pool Rummy and Deal Rummy tabs show it in the second
    // column, under the header "Table ID", where the betting games show the stake.
    QString game_id, user_id, action;
    // The commission is spelled commission_amount here and comission_amount in the macro-made
    // entries. The betLog shorthand names the latter, so it does not compile for this type, and
    // the two pool tabs pass their members to fetchPage one by one. The row's result comes from
    // user_amount, not from winning_amount.
    engine::Money amount, user_amount, winning_amount, commission_amount;
    QString added_date;
};
RECORD(PoolGameLogEntry, game_id, user_id, action, amount, user_amount, winning_amount, commission_amount,
       added_date)

struct TeenPattiGameLog {
    // Identifies the game, but is not shown: the Teen Patti tab fills its second column from
    // invest.
    QString game_id;
    // These three take the places of amount, user_amount and comission_amount in the other
    // entries. As the names differ, the tab table has to name each of them for fetchPage.
    engine::Money invest, winning_amount, admin_commission;
    QString added_date, table_type;
};
RECORD(TeenPattiGameLog, game_id, invest, winning_amount, admin_commission, added_date, table_type)

struct AvaitorGameHistoryDataList {
    // The list is called game_data and not GameLog, the default of betLog, so the Aviator tab
    // passes this member explicitly.
    std::vector<AviatorgamehistorGameData> game_data;
    // Starts at 0, so a reply object that was never given a code does not pass for one with code
    // 200. fetchPage hands the value on as it is.
    int code = 0;
};
RECORD(AvaitorGameHistoryDataList, game_data, code)

#define WALLET_GAME_LOG_REPLY(Type, Entry)                                                                   \
    struct Type {                                                                                            \
        std::vector<Entry> GameLog;                                                                          \
        engine::Money MinRedeem;                                                                             \
        QString message;                                                                                     \
        int code = 0;                                                                                        \
    };                                                                                                       \
    RECORD(Type, GameLog, MinRedeem, message, code)
WALLET_GAME_LOG_REPLY(ColorPredictionGameLogResponse, ColorPredictionGameLogEntry)
WALLET_GAME_LOG_REPLY(BaccaratGameLogResponse, BaccaratGameLogEntry)
WALLET_GAME_LOG_REPLY(AnimalRouletteGameLogResponse, AnimalRouletteGameLogEntry)
WALLET_GAME_LOG_REPLY(RouletteGameHis, RouletteGameLog)
WALLET_GAME_LOG_REPLY(DNTRootObject, DNTGameLogEntry)
WALLET_GAME_LOG_REPLY(ABGameLogData, ABGameLogEntry)
WALLET_GAME_LOG_REPLY(sevenRootObject, sevenGameLogEntry)
WALLET_GAME_LOG_REPLY(HTGameDataHistory, GameLogHeadAndtail)
WALLET_GAME_LOG_REPLY(PoolGameLogResponse, PoolGameLogEntry)
#undef WALLET_GAME_LOG_REPLY

struct PokerLogResponse {
    // Named Pokerlog with a small l; the poker tab passes this member in place of the default
    // GameLog. The reply is not made by WALLET_GAME_LOG_REPLY because it has neither GameLog nor
    // MinRedeem.
    std::vector<PokerLogEntry> Pokerlog;
    QString message;
    int code = 0;
};
RECORD(PokerLogResponse, Pokerlog, message, code)

struct PointRummyGameLogResponse {
    // The list member has its own name again, and point_rummy also shows game_id instead of a
    // stake, so its tab goes through fetchPage directly.
    std::vector<PointRummyGameLogEntry> RummyGameLog;
    QString message;
    int code = 0;
};
RECORD(PointRummyGameLogResponse, RummyGameLog, message, code)

struct JhandiMundaLogResponse {
    // Only the list's name sets this tab apart from the ordinary betting tables: its entries have
    // the usual amount members, so betLog still fits once it is given this member.
    std::vector<JhandiMundaLogEntry> JhandiMundalog;
    QString message;
    int code = 0;
};
RECORD(JhandiMundaLogResponse, JhandiMundalog, message, code)

struct TPRootObject {
    // The member has the same name as its entry type. The wallet:: qualifier keeps the type name
    // from being looked up as a plain name inside the struct, where declaring the member would
    // then change its meaning and make the code ill-formed.
    std::vector<wallet::TeenPattiGameLog> TeenPattiGameLog;
    QString message;
    int code = 0;
};
RECORD(TPRootObject, TeenPattiGameLog, message, code)

} // namespace wallet
