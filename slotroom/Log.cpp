/*
 * Gives the category declared in the header its single definition.
 */
#include "slotroom/Log.h"

namespace slotroom {

Q_LOGGING_CATEGORY(lcSlotroom, "slotroom")

} // namespace slotroom
