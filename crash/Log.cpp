#include "crash/Log.h"

namespace crash {

Q_LOGGING_CATEGORY(lcCrash, "crash")

} // namespace crash
