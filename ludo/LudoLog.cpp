/*
 * Defines the logging category that filter rules address as client.ludo.
 */
#include "ludo/LudoLog.h"

Q_LOGGING_CATEGORY(lcLudo, "client.ludo")
