#include "records/Log.h"

namespace records {

Q_LOGGING_CATEGORY(lcRecords, "records")

} // namespace records
