#pragma once

#include <QLoggingCategory>

namespace wallet {

// The wallet layer's log lines (QT_LOGGING_RULES="wallet.debug=false").
Q_DECLARE_LOGGING_CATEGORY(lcWallet)

} // namespace wallet
