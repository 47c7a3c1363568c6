#pragma once

#include <QLoggingCategory>

namespace rummy {

// The rummy layer's log lines (QT_LOGGING_RULES="rummy.debug=false").
Q_DECLARE_LOGGING_CATEGORY(lcRummy)

} // namespace rummy
