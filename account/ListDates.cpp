#include "account/ListDates.h"

#include <QDate>
#include <QTime>

namespace account {

std::optional<QString> formatListDate(const QString& added) {
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Date and time apart: a clock time that a change to summer time skips is still a time of the server's.
    // The readers also take single-digit fields: only the exact layout is the server's.
    if (added.size() != 19 || added[10] != u' ')
        return std::nullopt;
    const QDate date = QDate::fromString(added.left(10), QStringLiteral("yyyy-MM-dd"));
    const QTime time = QTime::fromString(added.mid(11), QStringLiteral("HH:mm:ss"));
    if (!date.isValid() || !time.isValid() || date.toString(QStringLiteral("yyyy-MM-dd")) != added.left(10) ||
        time.toString(QStringLiteral("HH:mm:ss")) != added.mid(11))
        return std::nullopt;
    const int hour = time.hour();
    const int twelve = hour % 12 == 0 ? 12 : hour % 12;
    return QStringLiteral("%1-%2-%3\n%4:%5 %6")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(QLatin1String(months[date.month() - 1]))
        .arg(date.year() % 100, 2, 10, QLatin1Char('0'))
        .arg(twelve, 2, 10, QLatin1Char('0'))
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(hour < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

} // namespace account
