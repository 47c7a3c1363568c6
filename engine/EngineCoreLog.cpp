/*
 * Defines the logging category whose lines appear under "engine.core".
 */
#include "engine/EngineCoreLog.h"

Q_LOGGING_CATEGORY(lcEngineCore, "engine.core")
