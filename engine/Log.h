#pragma once

#include <QLoggingCategory>

namespace engine {

// The engine's log lines; switched by rule like every layer's (QT_LOGGING_RULES="engine.debug=false").
// Each layer declares its own category in its own Log.h, named after its folder.
Q_DECLARE_LOGGING_CATEGORY(lcEngine)

} // namespace engine
