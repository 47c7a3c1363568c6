#include "rummy/Log.h"

namespace rummy {

Q_LOGGING_CATEGORY(lcRummy, "rummy")

} // namespace rummy
