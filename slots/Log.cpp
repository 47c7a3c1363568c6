#include "slots/Log.h"

Q_LOGGING_CATEGORY(lcSlots, "slots")
