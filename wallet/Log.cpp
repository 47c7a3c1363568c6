#include "wallet/Log.h"

namespace wallet {

Q_LOGGING_CATEGORY(lcWallet, "wallet")

} // namespace wallet
