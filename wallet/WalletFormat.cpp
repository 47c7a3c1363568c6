/*
 * Turns server values into the texts and colours of the wallet lists. The functions keep no state
 * and can be called in any order. Signs and colours go by the amount rounded to hundredths, so
 * they agree with each other. Input that cannot be read gives an empty result from the date
 * functions, while the status functions each have their own answer for an unknown code.
 */
#include "wallet/WalletFormat.h"

#include "core/ui/CommonUtil.h"

#include <QDateTime>

namespace wallet::WalletFormat {

QString getMonthAbbreviation(int month) {
    static const char* const names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // The range test guards the array: month 3 reads names[2], "Mar", while 0 and 13 give an empty
    // text.
    return month >= 1 && month <= 12 ? QString::fromLatin1(names[month - 1]) : QString();
}

std::optional<QString> formatDateTime(const QString& inputDateTime) {
    const QDateTime at = QDateTime::fromString(inputDateTime, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // The caller decides what a bad date means; the withdrawal log stops building its list there.
    if (!at.isValid())
        return std::nullopt;
    const QDate date = at.date();
    const QTime time = at.time();
    // Hours 0 and 12 both leave 0 and are written as 12; hour 19 leaves 7. The AM or PM comes from
    // the 24-hour value.
    const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    return QStringLiteral("%1-%2-%3\n%4:%5 %6")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(getMonthAbbreviation(date.month()))
        .arg(date.year() % 100, 2, 10, QLatin1Char('0'))
        .arg(hour12, 2, 10, QLatin1Char('0'))
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

// money() already writes the minus, so just the plus is added here. An amount that rounds to zero
// cents takes the plus.
QString formatBracketAmount(const engine::Money& amount) {
    const QString shown = core::CommonUtil::money(amount);
    return amount.roundedCents() < 0 ? u'(' + shown + u')' : QStringLiteral("(+") + shown + u')';
}

QColor getAmountColor(const engine::Money& amount) {
    // By the amount as shown: less than half a paisa reads as zero.
    if (amount.roundedCents() > 0)
        return QColor::fromRgbF(0.0f, 1.0f, 0.0f, 1.0f);
    if (amount.roundedCents() < 0)
        return QColor::fromRgbF(1.0f, 0.0f, 0.0f, 1.0f);
    return QColor::fromRgbF(1.0f, 0.92156863f, 0.015686275f, 1.0f);
}

// Any code but "0" and "1", an empty one included, reads as rejected; usdtStatus instead leaves an
// unknown code blank.
QString depositStatus(const QString& status) {
    if (status == QLatin1String("0"))
        return QStringLiteral("Pending");
    if (status == QLatin1String("1"))
        return QStringLiteral("Success");
    return QStringLiteral("Rejected");
}

QString usdtStatus(const QString& status) {
    if (status == QLatin1String("0"))
        return QStringLiteral("Pending");
    if (status == QLatin1String("1"))
        return QStringLiteral("Successfull");
    if (status == QLatin1String("2"))
        return QStringLiteral("Rejected");
    return QString();
}

QString withdrawalStatus(const QString& status) {
    if (status == QLatin1String("0"))
        return QStringLiteral("Pending");
    if (status == QLatin1String("1"))
        return QStringLiteral("Approve");
    return QStringLiteral("Reject");
}

} // namespace wallet::WalletFormat
