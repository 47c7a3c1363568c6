#pragma once

#include <QLoggingCategory>

namespace roundtables {

// The round tables' log lines (QT_LOGGING_RULES="roundtables.debug=false").
Q_DECLARE_LOGGING_CATEGORY(lcRoundtables)

} // namespace roundtables
