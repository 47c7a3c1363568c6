/*
 * Gives the tournament replies a typed form: each struct is plain data, and the RECORD after it
 * lists the members that take part in the JSON reading. TournamentListResponse, Tournament_Info
 * and winResponse are envelopes, a message and a code around the payload, and TournamnetHandler
 * receives them from its list, information and winners requests. A member renamed here no longer
 * matches its key.
 */
#pragma once

// The replies of the tournament lobby's calls on the socket host. Member names are the JSON keys; amounts
// are engine::Money.

#include "records/RecordJson.h"

#include <vector>

namespace rummy {

struct Tournament {
    int id = 0;
    QString registration_start_date, registration_start_time, start_date, start_time;
    engine::Money registration_fee;
    engine::Money winning_amount;
    QString name;
    int max_player = 0;
    int total_round = 0;
    // A number and not a boolean; the lobby treats a tournament as completed when this is exactly
    // 1.
    int is_completed = 0;
    int participationStatus = 0;
    int total_participants = 0;
    int is_full = 0;
    int can_register = 0;
    int tournament_status = 0;
    int upcoming_round_time = 0;
    QString upcoming_round;
    int current_round = 0;
    QString registration_start_time_format, registration_start_date_format, start_date_format,
        start_time_format;
    // Whole seconds to the start as text; empty when the server gives none.
    QString start_time_in_second;
};
// A new member has to be added to this list as well as to the struct.
RECORD(Tournament, id, registration_start_date, registration_start_time, start_date, start_time,
       registration_fee, winning_amount, name, max_player, total_round, is_completed, participationStatus,
       total_participants, is_full, can_register, tournament_status, upcoming_round_time, upcoming_round,
       current_round, registration_start_time_format, registration_start_date_format, start_date_format,
       start_time_format, start_time_in_second)

struct TournamentListResponse {
    QString message;
    std::vector<Tournament> tournaments;
    int code = 0;
};
RECORD(TournamentListResponse, message, tournaments, code)

struct Round {
    QString id, tournament_id, start_date, start_time;
    int round = 0;
    int winner_user_count = 0;
    int status = 0;
};
RECORD(Round, id, tournament_id, start_date, start_time, round, winner_user_count, status)

struct Prize {
    QString id, tournament_id;
    // First and last place of the range this prize covers; 2 and 5 are shown as "2-5 Positions".
    int from_position = 0;
    int to_position = 0;
    QString players;
    engine::Money winning_price;
    int given_in_round = 0;
};
RECORD(Prize, id, tournament_id, from_position, to_position, players, winning_price, given_in_round)

struct TournamentInfo {
    QString id, registration_start_date, registration_start_time, start_date, start_time;
    engine::Money registration_fee;
    engine::Money winning_amount;
    // Text here, although Tournament has max_player and total_participants as numbers, so values
    // cannot pass between the two without conversion.
    QString name, max_player, total_participants;
    std::vector<Round> rounds;
    std::vector<Prize> prizes;
};
RECORD(TournamentInfo, id, registration_start_date, registration_start_time, start_date, start_time,
       registration_fee, winning_amount, name, max_player, total_participants, rounds, prizes)

struct Tournament_Info {
    // The envelope; its payload is TournamentInfo, whose name differs only by the underscore.
    QString message;
    TournamentInfo tournament;
    int code = 0;
};
RECORD(Tournament_Info, message, tournament, code)

struct TournamentParticipateResponse {
    QString message;
    int code = 0;
};
RECORD(TournamentParticipateResponse, message, code)

struct Winner {
    int tournament_id = 0;
    engine::Money amount;
    int user_id = 0;
    int total_points = 0;
    int round = 0;
    int position = 0;
    int is_ticket_win = 0;
    QString user_name, profile_pic;
};
RECORD(Winner, tournament_id, amount, user_id, total_points, round, position, is_ticket_win, user_name,
       profile_pic)

struct winResponse {
    QString message;
    std::vector<Winner> winners;
    // Starts at 0, so an unfilled reply is not taken for the 200 that prizeRequest requires.
    int code = 0;
};
RECORD(winResponse, message, winners, code)

} // namespace rummy
