#include "engine/Log.h"

Q_LOGGING_CATEGORY(lcEngine, "engine")
