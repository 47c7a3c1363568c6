/*
 * Holds the one definition of the category that Log.h declares.
 */
#include "cardtables/Log.h"

namespace cardtables {

Q_LOGGING_CATEGORY(lcCardTables, "cardtables")

} // namespace cardtables
