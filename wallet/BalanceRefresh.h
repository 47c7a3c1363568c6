#pragma once

#include "engine/scene/Task.h"
#include "net/HttpForm.h"

namespace wallet {

// The session fields every wallet call starts with: the stored id and session token.
net::FormFields sessionFields();

// The balance refresh of the home screen, for the wallet screens that live without it: posts the session
// to "/api/User/wallet" and, on code 200, stores "wallet", "winning" and "bonus" and saves. Yields
// whether the stored balances changed, once the reply (or the failure) is in; it never fails.
engine::Task<bool> refreshBalances();

} // namespace wallet
