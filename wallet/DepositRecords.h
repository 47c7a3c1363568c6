#pragma once

// The replies of the other deposit channels; member names are the JSON keys.

#include "records/RecordJson.h"

namespace wallet {

// A crypto order: the address to pay to and what to pay there.
struct PaymentData {
    int order_id = 0;
    QString Total_Amount, payment_id, pay_address;
    engine::Money pay_amount;
    QString coin_type, message;
    int code = 0;
};
RECORD(PaymentData, order_id, Total_Amount, payment_id, pay_address, pay_amount, coin_type, message, code)

} // namespace wallet
