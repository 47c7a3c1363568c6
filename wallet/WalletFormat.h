#pragma once

#include <QColor>
#include <QString>

#include <optional>

namespace wallet {

// The texts the wallet lists show.
namespace WalletFormat {

// "yyyy-MM-dd HH:mm:ss" as two digits of the day, "-", the English month's three letters, "-", two digits
// of the year, a line break and the 12-hour "hh:mm AM" or "PM" ("2024-03-05 19:30:00" gives
// "05-Mar-24\n07:30 PM"). Nothing for a text in another form.
std::optional<QString> formatDateTime(const QString& inputDateTime);
// "Jan" to "Dec" for 1 to 12; empty otherwise.
QString getMonthAbbreviation(int month);

// A signed statement amount in brackets: "(+50)", "(+0)", "(-12.5)".
QString formatBracketAmount(float amount);
// Green above 0, red below, yellow at 0.
QColor getAmountColor(float amount);
// A statement amount read as a 32-bit float; nothing for a text that is not a number.
std::optional<float> parseAmount(const QString& text);

// The status words of the deposit and withdrawal lists.
QString depositStatus(const QString& status);
QString withdrawalStatus(const QString& status);

} // namespace WalletFormat

} // namespace wallet
