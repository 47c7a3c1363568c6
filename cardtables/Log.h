#pragma once

#include <QLoggingCategory>

namespace cardtables {

// The card tables' log lines (QT_LOGGING_RULES="cardtables.debug=false").
Q_DECLARE_LOGGING_CATEGORY(lcCardTables)

} // namespace cardtables
