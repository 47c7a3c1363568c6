#pragma once

#include <QLoggingCategory>

namespace slots {

// The slots layer's log lines (QT_LOGGING_RULES="slots.debug=false").
Q_DECLARE_LOGGING_CATEGORY(lcSlots)

} // namespace slots
