#pragma once

#include <QLoggingCategory>

// Warnings of the object tree, frame loop, routines and scenes ("engine.core").
Q_DECLARE_LOGGING_CATEGORY(lcEngineCore)
