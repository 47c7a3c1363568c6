#include "slotkit/Log.h"

namespace slotkit {

Q_LOGGING_CATEGORY(lcSlotKit, "slotkit")

} // namespace slotkit
