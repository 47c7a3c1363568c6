#pragma once

#include <QLoggingCategory>

namespace kitslot {

// The kit slot scene's log lines (QT_LOGGING_RULES="kitslot.debug=false").
Q_DECLARE_LOGGING_CATEGORY(lcKitslot)

} // namespace kitslot
