#include "account/Log.h"

namespace account {

Q_LOGGING_CATEGORY(lcAccount, "account")

} // namespace account
