#pragma once

#include <QLoggingCategory>

namespace ludo {

// The ludo layer's log lines (QT_LOGGING_RULES="ludo.debug=false").
Q_DECLARE_LOGGING_CATEGORY(lcLudo)

} // namespace ludo
