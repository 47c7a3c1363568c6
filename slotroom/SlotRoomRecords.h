#pragma once

#include "core/network/Endpoints.h"
#include "engine/format/Money.h"
#include "records/RecordJson.h"

#include <QString>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace slotroom {

namespace SlotRoomConfig {
inline constexpr core::Endpoint SlotSpin{"SlotSpin", core::Host::Admin, "/api/user/slot_spin"};
inline constexpr core::Endpoint SlotResult{"SlotResult", core::Host::Socket, "/api/slotgame/get_result"};
} // namespace SlotRoomConfig

// The bet reply; wallet is the balance after the bet.
struct SlotPlaceBetResponse {
    engine::Money win_amount;
    QString message;
    int bet_id = 0;
    std::optional<engine::Money> wallet;
    QString slot_id;
    int code = 0;
};
RECORD(SlotPlaceBetResponse, win_amount, message, bet_id, wallet, slot_id, code)

// One winning pay line of a closed round.
struct Slot_Winning {
    int payline = 0;
    QString symbol;
    int multiply = 0;
};
RECORD(Slot_Winning, payline, symbol, multiply)

struct Slot_GameData {
    int id = 0;
    int room_id = 0;
    QString main_card;
    QString winning;
    // 0: open for bets.
    int status = 0;
    QString added_date;
    int time_remaining = 0;
    QString end_datetime;
    QString updated_date;
    // The 15 grid letters, row by row from the top.
    std::vector<QString> reel_grid;
    std::vector<Slot_Winning> winnings;
};
RECORD(Slot_GameData, id, room_id, main_card, winning, status, added_date, time_remaining, end_datetime,
       updated_date, reel_grid, winnings)

struct Slot_GameCard {
    int id = 0;
    int slot_game_id = 0;
    QString card;
    QString added_date;
};
RECORD(Slot_GameCard, id, slot_game_id, card, added_date)

struct Slot_LastWinning {
    int id = 0;
    int room_id = 0;
    QString main_card;
    QString winning;
    int status = 0;
    engine::Money winning_amount;
    engine::Money user_amount;
    engine::Money comission_amount;
    engine::Money random_amount;
    engine::Money total_amount;
    engine::Money admin_profit;
    QString end_datetime;
    int random = 0;
    std::vector<QString> reel_grid;
    std::vector<Slot_Winning> winnings;
    QString added_date;
    QString updated_date;
};
RECORD(Slot_LastWinning, id, room_id, main_card, winning, status, winning_amount, user_amount,
       comission_amount, random_amount, total_amount, admin_profit, end_datetime, random, reel_grid, winnings,
       added_date, updated_date)

// The round status the room pushes; element 0 of game_data is the current round.
struct Slot_RootObject {
    std::vector<std::vector<int>> paylines;
    std::map<std::string, std::map<std::string, int>> paytable;
    std::vector<Slot_GameData> game_data;
    std::vector<Slot_GameCard> game_cards;
    int online = 0;
    std::vector<Slot_LastWinning> last_winning;
};
RECORD(Slot_RootObject, paylines, paytable, game_data, game_cards, online, last_winning)

// The player's result of a closed round: 101 not ready, 102 won, 103 won when win_amount is above 0.
struct SlotGameResult {
    engine::Money win_amount;
    engine::Money bet_amount;
    engine::Money diff_amount;
    QString message;
    int code = 0;
    std::optional<engine::Money> wallet;
};
RECORD(SlotGameResult, win_amount, bet_amount, diff_amount, message, code, wallet)

} // namespace slotroom
