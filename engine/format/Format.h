#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <concepts>
#include <optional>
#include <variant>

namespace engine {

// Numbers and dates as the game shows them. Number formats are those of NumberFormat ("F2", "D2",
// "0.0", "0.#", "0,0", "00"); date patterns those of DateFormat ("dd-MMM-yy", "hh:mm tt").
//
// The general text (no format, "G" or "R") is the shortest text that reads back as the same value
// ("0.1", "1250.5", "0"), with an exponent only for very large or small values ("1E+15", "1E-05").
// The other formats round the value's decimal form, halves away from zero: a double is taken to 15
// significant digits and a float to 7 first, so 12.345 gives "12.35" with "F2" although the binary
// value lies just below. Not-a-number and infinities read "NaN", "Infinity" and "-Infinity".
// An unknown format is logged and gives the general text.
class Format {
public:
    class Arg;

    static QString number(double value, QStringView format = {});
    static QString number(float value, QStringView format = {});
    template <std::integral T> static QString number(T value, QStringView format = {}) {
        return integer(qint64(value), format);
    }
    // Formats number text (blanks, sign, digits with optional "," separators, "." and decimals; no
    // exponent) on its exact decimal value. Nothing when the text is not a number.
    static std::optional<QString> numberText(QStringView text, QStringView format);
    // The value of such number text; nothing when it is not a number or too large for a double.
    static std::optional<double> parseNumber(QStringView text);
    // The nearest whole number, halves to the even neighbour (0.5 gives 0, 2.5 gives 2, 3.5 gives 4);
    // clamped to the qint64 range, 0 for not-a-number.
    static qint64 roundHalfToEven(double value);

    // Composite text: "{index}" or "{index:format}" takes an argument in its own format; "{{" and "}}"
    // are braces. A malformed item or a missing argument is logged and copied as it stands.
    // Format::text(u"{0:00}:{1:00}", {minutes, seconds})
    static QString text(QStringView pattern, const QList<Arg>& args);

    static QString date(const QDateTime& dateTime, QStringView pattern);
    // A countdown's minutes and seconds, "05:09"; a negative count reads "00:00".
    static QString clock(int seconds);
    static QDateTime parseDate(QStringView text, QStringView pattern);

private:
    static QString integer(qint64 value, QStringView format);
};

// One argument of Format::text: a number, a text or a date.
class Format::Arg {
public:
    Arg(double value) : m_value(value) {}
    Arg(float value) : m_value(value) {}
    template <std::integral T> Arg(T value) : m_value(qint64(value)) {}
    Arg(const QString& value) : m_value(value) {}
    Arg(const char* value) : m_value(QString::fromUtf8(value)) {}
    Arg(const QDateTime& value) : m_value(value) {}

    // Texts ignore the format.
    QString toString(QStringView format) const;

private:
    std::variant<qint64, double, float, QString, QDateTime> m_value;
};

} // namespace engine
