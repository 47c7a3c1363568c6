/*
 * Writes and reads dates by patterns in which a run of one repeated letter is a field and the
 * run's length picks its form. Both directions walk the pattern from the left and measure runs
 * with runLength(). format() gets each field's text from field(); parse() stores each field's
 * digits in one of six integers and builds the date only once the whole text is used up. Quotes
 * and backslashes are special when writing, but when reading they are plain characters that the
 * text must contain.
 */
#include "engine/format/DateFormat.h"

#include "engine/Log.h"

#include <array>

namespace engine {

namespace {

constexpr std::array<const char*, 12> monthNames = {"January",   "February", "March",    "April",
                                                    "May",       "June",     "July",     "August",
                                                    "September", "October",  "November", "December"};
// In the order of QDate's weekday numbers, which start at 1 for Monday, so lookups subtract 1.
constexpr std::array<const char*, 7> dayNames = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                 "Friday", "Saturday", "Sunday"};

QString padded(int value, int width) {
    return QString::number(value).rightJustified(width, u'0');
}

// The length of the run of `c` starting at `i`.
qsizetype runLength(QStringView text, qsizetype i) {
    qsizetype end = i;
    while (end < text.size() && text[end] == text[i])
        ++end;
    return end - i;
}

QString field(QChar letter, qsizetype count, const QDate& date, const QTime& time) {
    // Longer runs of the fields that use this still pad to two digits: "HHH" gives "07" at seven
    // o'clock.
    const int width = count >= 2 ? 2 : 1;
    switch (letter.unicode()) {
    case 'y':
        // For 2005, "y" gives "5" and "yy" gives "05". Longer runs write the whole year padded to
        // the run's length, so "yyyyy" gives "02005".
        if (count <= 2)
            return padded(date.year() % 100, int(count));
        return padded(date.year(), int(count));
    case 'M':
        if (count >= 4)
            return QString::fromLatin1(monthNames[date.month() - 1]);
        if (count == 3)
            return QString::fromLatin1(monthNames[date.month() - 1]).left(3);
        return padded(date.month(), width);
    case 'd':
        if (count >= 4)
            return QString::fromLatin1(dayNames[date.dayOfWeek() - 1]);
        if (count == 3)
            return QString::fromLatin1(dayNames[date.dayOfWeek() - 1]).left(3);
        return padded(date.day(), width);
    case 'H':
        return padded(time.hour(), width);
    case 'h':
        // Hours 0 and 12 both leave no remainder and are written as 12; hour 15 becomes 3.
        return padded(time.hour() % 12 == 0 ? 12 : time.hour() % 12, width);
    case 'm':
        return padded(time.minute(), width);
    case 's':
        return padded(time.second(), width);
    case 't':
        return QString::fromLatin1(time.hour() < 12 ? "AM" : "PM").left(count >= 2 ? 2 : 1);
    }
    return QString(count, letter);
}

bool isField(QChar c) {
    return QStringView(u"yMdHhmst").contains(c);
}

// Reads exactly `count` ASCII digits at `i`.
bool readDigits(QStringView text, qsizetype& i, qsizetype count, int& value) {
    if (i + count > text.size())
        return false;
    // Clears the caller's default first, so when a pattern repeats a field the later digits win.
    // If a non-digit turns up part way, `i` and `value` have already changed, and the caller must
    // give up as parse() does.
    value = 0;
    for (qsizetype k = 0; k < count; ++k, ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return false;
        value = value * 10 + (c - u'0');
    }
    return true;
}

} // namespace

QString DateFormat::format(const QDateTime& dateTime, QStringView pattern) {
    if (!dateTime.isValid())
        return {};
    const QDate date = dateTime.date();
    const QTime time = dateTime.time();
    QString out;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        if (isField(c)) {
            const qsizetype count = runLength(pattern, i);
            out += field(c, count, date, time);
            i += count;
        } else if (c == u'\'' || c == u'"') {
            qsizetype end = pattern.indexOf(c, i + 1);
            // A quote without a partner takes the rest of the pattern as literal text; `i` then
            // lands past the end and the loop stops.
            if (end < 0)
                end = pattern.size();
            out += pattern.mid(i + 1, end - i - 1);
            i = end + 1;
        } else if (c == u'\\' && i + 1 < pattern.size()) {
            out += pattern[i + 1];
            i += 2;
        } else {
            // A backslash that is the pattern's last character has nothing to escape and is copied
            // here too.
            out += c;
            ++i;
        }
    }
    return out;
}

QDateTime DateFormat::parse(QStringView text, QStringView pattern) {
    // Fields missing from the pattern keep these values. QDate has no year 0, so a pattern without
    // "yyyy" cannot produce a valid result, whatever the text holds.
    int year = 0, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    qsizetype t = 0;
    for (qsizetype p = 0; p < pattern.size();) {
        const QChar c = pattern[p];
        if (!isField(c)) {
            if (t >= text.size() || text[t] != c)
                return {};
            ++t;
            ++p;
            continue;
        }
        const qsizetype count = runLength(pattern, p);
        // Stays null for a letter or run length that cannot be read, such as "yy", "MMM" or "h".
        // The warning below therefore appears only when the text has matched the pattern up to
        // that field.
        int* target = nullptr;
        switch (c.unicode()) {
        case 'y':
            target = count == 4 ? &year : nullptr;
            break;
        case 'M':
            target = count == 2 ? &month : nullptr;
            break;
        case 'd':
            target = count == 2 ? &day : nullptr;
            break;
        case 'H':
            target = count == 2 ? &hour : nullptr;
            break;
        case 'm':
            target = count == 2 ? &minute : nullptr;
            break;
        case 's':
            target = count == 2 ? &second : nullptr;
            break;
        }
        if (!target) {
            qCWarning(lcEngine) << "Date pattern cannot be read:" << pattern;
            return {};
        }
        if (!readDigits(text, t, count, *target))
            return {};
        p += count;
    }
    if (t != text.size())
        return {};
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    // The digits may fit the pattern and still name no real moment, such as 30 February or hour
    // 24.
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time, Qt::UTC);
}

} // namespace engine
