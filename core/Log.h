#pragma once

#include <QLoggingCategory>

namespace core {

// The core layer's log lines (QT_LOGGING_RULES="core.debug=false").
Q_DECLARE_LOGGING_CATEGORY(lcCore)

} // namespace core
