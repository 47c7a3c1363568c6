#pragma once

#include <QLoggingCategory>

namespace records {

// The records layer's log lines (QT_LOGGING_RULES="records.debug=false").
Q_DECLARE_LOGGING_CATEGORY(lcRecords)

} // namespace records
