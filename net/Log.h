#pragma once

#include <QLoggingCategory>

namespace net {

// The network layer's log lines (QT_LOGGING_RULES="net.debug=false").
Q_DECLARE_LOGGING_CATEGORY(lcNet)

} // namespace net
