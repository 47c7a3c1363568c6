#pragma once

// The replies every timed-round table shares, and the view of a status record the round controller reads.

#include "records/RecordJson.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace roundtables {

// The place-bet reply; the short form of some tables lacks bet_id. wallet is the balance after the bet.
struct JsonResponse {
    QString message;
    int bet_id = 0;
    std::optional<engine::Money> wallet;
    int code = 0;
};
RECORD(JsonResponse, message, bet_id, wallet, code)

// The core of every table's own-result reply (each table's own record adds fields around it).
struct RoundBetResult {
    engine::Money win_amount;
    engine::Money bet_amount;
    engine::Money diff_amount;
    QString message;
    int code = 0;
};
RECORD(RoundBetResult, win_amount, bet_amount, diff_amount, message, code)

// What the round controller reads from a status record, whichever table's record it came as.
struct RoundStatus {
    struct Seat {
        QString name;
        QString avatar;
        engine::Money coin;
    };

    QString roundId;
    QString status;
    QString winning;
    // Options that win beside winning (side bets: pairs, hand categories), in the order sent.
    QStringList alsoWinning;
    QString mainCard;
    // Card codes in dealing order, as sent.
    QStringList cards;
    std::vector<Seat> bots;
    // The winning option of each past round, in the order sent.
    QStringList lastWinnings;
    // A draw that is not cards (dice faces, the stop of a wheel), as sent.
    QStringList draw;
    // The player's own stake per option as the server holds it, in option order; empty: not sent.
    std::vector<engine::Money> ownStakes;
    // The joker card of each past round, in the order sent.
    QStringList lastJokers;

    bool bettingOpen() const { return status == QLatin1String("0"); }
};

} // namespace roundtables
