#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

namespace crash {

// The colours a result digit pays: 1, 3, 7 and 9 green; 2, 4, 6 and 8 red; 0 red and violet; 5 green
// and violet. The result caption, the wheel and the history strip all read this one table.
namespace DigitColours {

inline constexpr const char* Green = "10";
inline constexpr const char* Violet = "11";
inline constexpr const char* Red = "12";
inline constexpr const char* Big = "15";
inline constexpr const char* Small = "16";

// The colour option codes the digit wins, first the main colour; empty for a digit outside 0 to 9.
QStringList colourCodes(int digit);
// "Green", "Violet" or "Red" for a colour code.
QString colourName(const QString& code);
QColor colourOf(const QString& code);
// Big for 5 to 9, small for 0 to 4.
bool isBig(int digit);
// What the player reads for a result digit, such as "5 Green Violet Big"; empty for no digit.
QString caption(int digit);
// The digit a result text holds, or -1.
int digitOf(const QString& winning);

} // namespace DigitColours

} // namespace crash
