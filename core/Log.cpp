#include "core/Log.h"

Q_LOGGING_CATEGORY(lcCore, "core")
Q_LOGGING_CATEGORY(lcSlotKit, "slotkit")
