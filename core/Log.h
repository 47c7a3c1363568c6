#pragma once

#include <QLoggingCategory>

// The core layer's log lines (QT_LOGGING_RULES="core.debug=false"). The sound, tween and popup pieces
// that came from the slot kit keep logging under its name, "slotkit".
Q_DECLARE_LOGGING_CATEGORY(lcCore)
Q_DECLARE_LOGGING_CATEGORY(lcSlotKit)
