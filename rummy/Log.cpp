#include "rummy/Log.h"

Q_LOGGING_CATEGORY(lcRummy, "rummy")
