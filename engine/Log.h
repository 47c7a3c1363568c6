#pragma once

#include <QLoggingCategory>

// One logging category per layer, so a layer's lines can be switched on or off by rule
// (QT_LOGGING_RULES="net.debug=false"). Every category is named after its folder.
Q_DECLARE_LOGGING_CATEGORY(lcEngine)
Q_DECLARE_LOGGING_CATEGORY(lcNet)
Q_DECLARE_LOGGING_CATEGORY(lcRecords)
Q_DECLARE_LOGGING_CATEGORY(lcCore)
Q_DECLARE_LOGGING_CATEGORY(lcAccount)
Q_DECLARE_LOGGING_CATEGORY(lcWallet)
Q_DECLARE_LOGGING_CATEGORY(lcRummy)
Q_DECLARE_LOGGING_CATEGORY(lcRoundTables)
Q_DECLARE_LOGGING_CATEGORY(lcCardTables)
Q_DECLARE_LOGGING_CATEGORY(lcSlotKit)
Q_DECLARE_LOGGING_CATEGORY(lcSlots)
Q_DECLARE_LOGGING_CATEGORY(lcRoulette)
Q_DECLARE_LOGGING_CATEGORY(lcCrash)
Q_DECLARE_LOGGING_CATEGORY(lcLudo)
