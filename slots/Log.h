#pragma once

#include <QLoggingCategory>

// The slots layer's log lines (QT_LOGGING_RULES="slots.debug=false").
Q_DECLARE_LOGGING_CATEGORY(lcSlots)
