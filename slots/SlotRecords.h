#pragma once

#include "engine/format/Money.h"
#include "records/RecordJson.h"

#include <QString>

namespace slots {

// The reply of the spin and payout requests.
struct SlotPlaceBetResponse {
    engine::Money win_amount;
    QString message;
    int bet_id = 0;
    engine::Money wallet;
    QString slot_id;
    int code = 0;
};
RECORD(SlotPlaceBetResponse, win_amount, message, bet_id, wallet, slot_id, code)

} // namespace slots
