#include "account/Log.h"

Q_LOGGING_CATEGORY(lcAccount, "account")
