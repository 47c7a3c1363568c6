#pragma once

#include <QLoggingCategory>

namespace slotkit {

// The slot kit's log lines (QT_LOGGING_RULES="slotkit.debug=false").
Q_DECLARE_LOGGING_CATEGORY(lcSlotKit)

} // namespace slotkit
