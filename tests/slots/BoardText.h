#pragma once

#include "slots/SlotBoard.h"
#include "slots/SymbolValues.h"

#include <QString>
#include <QStringList>

// Boards written as text for tests, one string per row: a number is a normal symbol, "W" the wild, "S"
// the scatter and "_" an empty cell.
slots::SlotBoard boardFromText(const QStringList& rows, const slots::SymbolValues& values);
QString boardToText(const slots::SlotBoard& board, const slots::SymbolValues& values);
