#pragma once

#include <QLoggingCategory>

namespace crash {

// The crash layer's log lines (QT_LOGGING_RULES="crash.debug=false").
Q_DECLARE_LOGGING_CATEGORY(lcCrash)

} // namespace crash
