#pragma once

// The replies of the other deposit channels; member names are the JSON keys.

#include "records/RecordJson.h"
#include "wallet/WalletRecords.h"

#include <vector>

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

// The operator's USDT address and its QR picture.
struct GetQRApiResponse_USDT {
    int code = 0;
    QString message, qr_image, upi_id, usdt_address;
};
RECORD(GetQRApiResponse_USDT, code, message, qr_image, upi_id, usdt_address)

struct UPISuccessResponse_USDT {
    int code = 0;
    QString message, Utr;
};
RECORD(UPISuccessResponse_USDT, code, message, Utr)

// The USDT history's rows are deposits like those of the add-cash history.
using PurchaseHistoryItem = PurchaseHistoryEntry;

struct PurchaseHistoryResponse_USDT {
    QString message;
    std::vector<PurchaseHistoryItem> purchase_history;
    int code = 0;
};
RECORD(PurchaseHistoryResponse_USDT, message, purchase_history, code)

// One payment agent assigned to the player; image is its QR picture under the admin host's banners.
struct DatumViaAgnet {
    QString id, user_id, name, image, created_at, updated_at, isDeleted;
};
RECORD(DatumViaAgnet, id, user_id, name, image, created_at, updated_at, isDeleted)

struct RootViaAgent {
    QString message;
    int code = 0;
    QString agent_name;
    std::vector<DatumViaAgnet> data;
};
RECORD(RootViaAgent, message, code, agent_name, data)

} // namespace wallet
