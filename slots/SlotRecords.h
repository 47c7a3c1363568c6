#pragma once

#include "records/RecordJson.h"

#include <QString>

namespace slots {

// The reply of the spin and payout requests.
struct SlotPlaceBetResponse {
    float win_amount = 0;
    QString message;
    int bet_id = 0;
    float wallet = 0;
    QString slot_id;
    int code = 0;
};
RECORD(SlotPlaceBetResponse, win_amount, message, bet_id, wallet, slot_id, code)

} // namespace slots
