#pragma once

#include <QLoggingCategory>

namespace cardtables {

// The poker table's log lines (QT_LOGGING_RULES="cardtables.poker.debug=false").
Q_DECLARE_LOGGING_CATEGORY(lcPoker)

} // namespace cardtables
