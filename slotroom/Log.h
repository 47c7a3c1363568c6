#pragma once

#include <QLoggingCategory>

namespace slotroom {

// The timed slot room's log lines (QT_LOGGING_RULES="slotroom.debug=false").
Q_DECLARE_LOGGING_CATEGORY(lcSlotroom)

} // namespace slotroom
