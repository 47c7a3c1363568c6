#pragma once

#include <QLoggingCategory>

// The rummy layer's log lines (QT_LOGGING_RULES="rummy.debug=false").
Q_DECLARE_LOGGING_CATEGORY(lcRummy)
