#include "net/Log.h"

Q_LOGGING_CATEGORY(lcNet, "net")
