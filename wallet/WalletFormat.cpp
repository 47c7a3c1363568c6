#include "wallet/WalletFormat.h"

#include <QDateTime>

#include <charconv>

namespace wallet::WalletFormat {

QString getMonthAbbreviation(int month) {
    static const char* const names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return month >= 1 && month <= 12 ? QString::fromLatin1(names[month - 1]) : QString();
}

std::optional<QString> formatDateTime(const QString& inputDateTime) {
    const QDateTime at = QDateTime::fromString(inputDateTime, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!at.isValid())
        return std::nullopt;
    const QDate date = at.date();
    const QTime time = at.time();
    const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    return QStringLiteral("%1-%2-%3\n%4:%5 %6")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(getMonthAbbreviation(date.month()))
        .arg(date.year() % 100, 2, 10, QLatin1Char('0'))
        .arg(hour12, 2, 10, QLatin1Char('0'))
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

QString formatBracketAmount(float amount) {
    // Adding zero turns a negative zero into zero, which reads "(+0)".
    const float value = amount + 0.0f;
    // The shortest text that reads back as the same float: 0.1f is "0.1", not its double's digits.
    char buffer[32];
    const std::to_chars_result end = std::to_chars(buffer, buffer + sizeof buffer, value);
    const QString digits = QString::fromLatin1(buffer, end.ptr - buffer);
    return value >= 0.0f ? QStringLiteral("(+") + digits + u')' : u'(' + digits + u')';
}

QColor getAmountColor(float amount) {
    if (amount > 0.0f)
        return QColor::fromRgbF(0.0f, 1.0f, 0.0f, 1.0f);
    if (amount < 0.0f)
        return QColor::fromRgbF(1.0f, 0.0f, 0.0f, 1.0f);
    return QColor::fromRgbF(1.0f, 0.92156863f, 0.015686275f, 1.0f);
}

std::optional<float> parseAmount(const QString& text) {
    bool ok = false;
    const float value = text.trimmed().toFloat(&ok);
    return ok ? std::optional<float>(value) : std::nullopt;
}

QString depositStatus(const QString& status) {
    if (status == QLatin1String("0"))
        return QStringLiteral("Pending");
    if (status == QLatin1String("1"))
        return QStringLiteral("Success");
    return QStringLiteral("Rejected");
}

QString withdrawalStatus(const QString& status) {
    if (status == QLatin1String("0"))
        return QStringLiteral("Pending");
    if (status == QLatin1String("1"))
        return QStringLiteral("Approve");
    return QStringLiteral("Reject");
}

} // namespace wallet::WalletFormat
