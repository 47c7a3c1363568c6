#pragma once

#include <QDateTime>
#include <QString>

namespace engine {

// Date patterns as the game's texts write them, in English and independent of the device's language.
//
// Writing: "yyyy" the year with at least four digits, "yy" its last two, "y" without padding; "MMMM"
// the month's name, "MMM" its three-letter name ("Jan" to "Dec"), "MM" two digits, "M" without padding;
// "dddd" and "ddd" the weekday's name and short name, "dd" and "d" the day; "HH" and "H" the hour 0 to
// 23, "hh" and "h" the hour 1 to 12; "mm", "m" minutes; "ss", "s" seconds; "tt" "AM" or "PM" and "t"
// its first letter. Quoted text ('...' or "...") and "\x" are copied, as is every other character.
//
// Reading: "yyyy" exactly four digits; "MM", "dd", "HH", "mm", "ss" exactly two; every other character
// must match itself. A date and time read this way carries no time zone; it is held as UTC so that no
// daylight-saving shift applies.
class DateFormat {
public:
    // The empty text for an invalid date.
    static QString format(const QDateTime& dateTime, QStringView pattern);
    // An invalid QDateTime when the text does not match the pattern exactly or names no real date.
    static QDateTime parse(QStringView text, QStringView pattern);
};

} // namespace engine
