#pragma once

#include <QLoggingCategory>

namespace roulette {

// The roulette layer's log lines (QT_LOGGING_RULES="roulette.debug=false").
Q_DECLARE_LOGGING_CATEGORY(lcRoulette)

} // namespace roulette
