#pragma once

// The replies of the add-cash, withdrawal and statement calls; member names are the JSON keys.

#include "records/RecordJson.h"

#include <vector>

namespace wallet {

// One deposit plan: pay `price`, get `coin` credited.
struct PlanDetailchip {
    QString id;
    engine::Money coin, price;
    QString title, added_date, updated_date, isDeleted;
};
RECORD(PlanDetailchip, id, coin, price, title, added_date, updated_date, isDeleted)

struct PlanDetailsWrapper {
    int code = 0;
    QString message;
    std::vector<PlanDetailchip> PlanDetails;
};
RECORD(PlanDetailsWrapper, code, message, PlanDetails)

// A gateway order; intentData is the payment link.
struct OrderDetails {
    int order_id = 0;
    engine::Money Total_Amount;
    QString intent_url, intentData, message;
    int code = 0;
};
RECORD(OrderDetails, order_id, Total_Amount, intent_url, intentData, message, code)

struct GetQRApiResponse {
    int code = 0;
    QString message, qr_image, upi_id;
};
RECORD(GetQRApiResponse, code, message, qr_image, upi_id)

struct UPISuccessResponse {
    QString message, Utr;
    int code = 0;
};
RECORD(UPISuccessResponse, message, Utr, code)

// One deposit; status "0" pending, "1" success, anything else rejected.
struct PurchaseHistoryEntry {
    QString id, user_id, plan_id;
    engine::Money coin, price;
    QString payment, transaction_id, transaction_type, photo, status, utr, extra, razor_payment_id,
        json_response, added_date, updated_date, isDeleted;
};
RECORD(PurchaseHistoryEntry, id, user_id, plan_id, coin, price, payment, transaction_id, transaction_type,
       photo, status, utr, extra, razor_payment_id, json_response, added_date, updated_date, isDeleted)

struct PurchaseHistoryData {
    QString message;
    std::vector<PurchaseHistoryEntry> purchase_history;
    int code = 0;
};
RECORD(PurchaseHistoryData, message, purchase_history, code)

// One redeem option: a fixed amount the server pays out.
struct List {
    QString id, img, title;
    engine::Money coin, amount;
    QString isDeleted, created_date, updated_date;
};
RECORD(List, id, img, title, coin, amount, isDeleted, created_date, updated_date)

struct Redeem_Outputs {
    std::vector<wallet::List> List;
    QString message;
    int code = 0;
};
RECORD(Redeem_Outputs, List, message, code)

// One withdrawal; status "0" pending, "1" approved, anything else rejected.
struct Datum {
    QString id, user_id, redeem_id;
    engine::Money coin;
    QString mobile, status, created_date, updated_date, isDeleted, user_name, user_mobile, bank_detail,
        adhar_card, upi;
};
RECORD(Datum, id, user_id, redeem_id, coin, mobile, status, created_date, updated_date, isDeleted, user_name,
       user_mobile, bank_detail, adhar_card, upi)

struct WithDrawalLogsOutputs {
    QString message;
    std::vector<Datum> data;
    int code = 0;
};
RECORD(WithDrawalLogsOutputs, message, data, code)

// One wallet movement: amount is signed (empty when the server sent no amount), current_wallet the balance
// after it.
struct Statement {
    QString id, user_id, source, source_id;
    std::optional<engine::Money> amount;
    engine::Money admin_commission, current_wallet;
    QString added_date, isDeleted;
};
RECORD(Statement, id, user_id, source, source_id, amount, admin_commission, current_wallet, added_date,
       isDeleted)

struct StatementOutputs {
    QString message;
    std::vector<Statement> statement;
    int code = 0;
};
RECORD(StatementOutputs, message, statement, code)

} // namespace wallet
