/*
 * Defines the logging category that the round tables' code shares.
 */
#include "roundtables/Log.h"

namespace roundtables {

Q_LOGGING_CATEGORY(lcRoundtables, "roundtables")

} // namespace roundtables
