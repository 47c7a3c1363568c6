/*
 * Defines the logging category through which the poker code's warnings go.
 */
#include "cardtables/poker/PokerLog.h"

namespace cardtables {

Q_LOGGING_CATEGORY(lcPoker, "cardtables.poker")

} // namespace cardtables
