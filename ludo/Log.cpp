#include "ludo/Log.h"

Q_LOGGING_CATEGORY(lcLudo, "ludo")
