#include "slots/Log.h"

namespace slots {

Q_LOGGING_CATEGORY(lcSlots, "slots")

} // namespace slots
