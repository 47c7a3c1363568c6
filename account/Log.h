#pragma once

#include <QLoggingCategory>

namespace account {

// The account layer's log lines (QT_LOGGING_RULES="account.debug=false").
Q_DECLARE_LOGGING_CATEGORY(lcAccount)

} // namespace account
