#pragma once

#include "engine/format/Money.h"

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

// A signed statement amount in brackets, as every amount reads: "(+₹50.00)", "(+₹0.00)", "(-₹12.50)".
QString formatBracketAmount(const engine::Money& amount);
// Green above 0, red below, yellow at 0, by the amount as shown (to the paisa).
QColor getAmountColor(const engine::Money& amount);

// The status words of the deposit and withdrawal lists.
QString depositStatus(const QString& status);
QString withdrawalStatus(const QString& status);
// The USDT history's: "Pending", "Successfull", "Rejected" for "0" to "2", empty for anything else.
QString usdtStatus(const QString& status);

} // namespace WalletFormat

} // namespace wallet
