#include "records/Log.h"

Q_LOGGING_CATEGORY(lcRecords, "records")
