#pragma once

// Reply records shared by every subsystem.

#include "records/RecordJson.h"

namespace records {

// The balances reply of the wallet refresh.
struct Wallet {
    QString message;
    std::optional<engine::Money> wallet;
    std::optional<engine::Money> winning_wallet;
    std::optional<engine::Money> unutilized_wallet;
    std::optional<engine::Money> bonus_wallet;
    int code = 0;
};
RECORD(Wallet, message, wallet, winning_wallet, unutilized_wallet, bonus_wallet, code)

// The bare reply of calls that return nothing else.
struct messageprint {
    QString message;
    int code = 0;
};
RECORD(messageprint, message, code)

} // namespace records
