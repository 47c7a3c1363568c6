/*
 * Holds a decimal number as a sign, its digits and the place of the decimal point counted from the
 * first digit, so that rounding works on decimal digits and not on binary fractions. 123.45 is
 * "12345" with point 3, and 0.05 is "5" with point -1. Integers, floating-point values and text
 * all end in normalize(), which strips the outer zeros and gives equal values one form; rounded()
 * restores that form after changing digits.
 */
#include "engine/format/DecimalNumber.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace engine {

namespace {

// Large enough for any double in scientific form with 17 significant digits.
constexpr int bufferSize = 64;

// Writes the magnitude of `value` as "d.ddde+XX", to `significantDigits` digits or, when 0, its shortest
// round-trip digits.
template <typename T> void writeScientific(T value, int significantDigits, char (&buffer)[bufferSize]) {
    const T magnitude = std::fabs(value);
    // One byte is held back for the terminator, which std::to_chars does not write.
    char* const end = buffer + bufferSize - 1;
    // The precision counts only the digits after the point, and one stands before it, so 17
    // significant digits ask for 16.
    const auto result =
        significantDigits > 0
            ? std::to_chars(buffer, end, magnitude, std::chars_format::scientific, significantDigits - 1)
            : std::to_chars(buffer, end, magnitude, std::chars_format::scientific);
    *result.ptr = '\0';
}

} // namespace

DecimalNumber DecimalNumber::fromInteger(qint64 value) {
    DecimalNumber number;
    number.m_negative = value < 0;
    // The magnitude of the smallest qint64 does not fit a qint64; take it unsigned.
    const quint64 magnitude = value < 0 ? 0 - static_cast<quint64>(value) : static_cast<quint64>(value);
    number.m_digits = QByteArray::number(magnitude);
    // The point follows the last digit and stays there when normalize() drops trailing zeros: 1200
    // becomes "12" with point 4.
    number.m_point = int(number.m_digits.size());
    number.normalize();
    return number;
}

DecimalNumber DecimalNumber::fromDouble(double value, int significantDigits) {
    char buffer[bufferSize];
    writeScientific(value, significantDigits, buffer);
    return fromScientific(std::signbit(value), buffer);
}

// Formats the float without widening it: the shortest digits of 0.1f are "1", but as a double the
// same value needs "10000000149011612".
DecimalNumber DecimalNumber::fromFloat(float value, int significantDigits) {
    char buffer[bufferSize];
    writeScientific(value, significantDigits, buffer);
    return fromScientific(std::signbit(value), buffer);
}

// `text` is "d.ddde+XX" or "de-XX" as std::to_chars writes it.
DecimalNumber DecimalNumber::fromScientific(bool negative, const char* text) {
    DecimalNumber number;
    number.m_negative = negative;
    const char* p = text;
    for (; *p && *p != 'e'; ++p) {
        if (*p != '.')
            number.m_digits.append(*p);
    }
    const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
    // Scientific form has one digit before the point, hence the 1: "1.25e+02" gives "125" with
    // point 3.
    number.m_point = exponent + 1;
    number.normalize();
    return number;
}

std::optional<DecimalNumber> DecimalNumber::parse(QStringView text) {
    const QStringView t = text.trimmed();
    qsizetype i = 0;
    DecimalNumber number;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) {
        number.m_negative = t[i] == u'-';
        ++i;
    }
    bool anyDigit = false;
    for (; i < t.size(); ++i) {
        // isDigit() also accepts digits of other scripts, which would not fit the single char
        // stored here.
        if (t[i].isDigit() && t[i].unicode() < 128) {
            number.m_digits.append(char(t[i].unicode()));
            anyDigit = true;
        } else if (t[i] == u',' && anyDigit) {
            // Commas are skipped wherever they stand after the first digit, so "1,234" and "12,34"
            // both read as 1234.
            continue;
        } else {
            break;
        }
    }
    number.m_point = int(number.m_digits.size());
    if (i < t.size() && t[i] == u'.') {
        for (++i; i < t.size() && t[i].isDigit() && t[i].unicode() < 128; ++i) {
            number.m_digits.append(char(t[i].unicode()));
            anyDigit = true;
        }
    }
    // One digit on either side of the point is enough: "5." and ".5" are read, "." is not.
    // Leftover text, such as an exponent, refuses the whole input.
    if (!anyDigit || i != t.size())
        return std::nullopt;
    number.normalize();
    return number;
}

DecimalNumber DecimalNumber::rounded(int fractionDigits) const {
    // The index of the first digit to drop. It is negative when even that place lies before the
    // stored digits, as for 0.004 to one place (-2 + 1), and the result is then zero.
    const qsizetype keep = qsizetype(m_point) + fractionDigits;
    if (keep >= m_digits.size())
        return *this;
    DecimalNumber result = *this;
    if (keep < 0) {
        result.m_digits.clear();
        result.normalize();
        return result;
    }
    // Halves round away from zero, since the sign plays no part: -2.5 becomes -3.
    const bool up = m_digits[keep] >= '5';
    result.m_digits.truncate(keep);
    if (up) {
        qsizetype i = keep - 1;
        for (; i >= 0 && result.m_digits[i] == '9'; --i)
            result.m_digits[i] = '0';
        if (i >= 0) {
            ++result.m_digits[i];
        } else {
            // The carry ran past the first digit: 9.96 to one place turns "99" into "00", then
            // "100" with point 2, which is 10.
            result.m_digits.prepend('1');
            ++result.m_point;
        }
    }
    result.normalize();
    return result;
}

QByteArray DecimalNumber::integerDigits() const {
    if (m_point <= 0)
        return {};
    QByteArray digits = m_digits.left(m_point);
    // Puts back the trailing zeros that normalize() removed: "12" with point 4 gives "1200".
    digits.append(QByteArray(m_point - digits.size(), '0'));
    return digits;
}

QByteArray DecimalNumber::fractionDigits(int count) const {
    QByteArray digits(count, '0');
    for (int i = 0; i < count; ++i) {
        // Places outside the stored digits stay '0', so 0.05 gives "05" for two. Further digits
        // are cut off, not rounded; call rounded() first where that matters.
        const qsizetype at = qsizetype(m_point) + i;
        if (at >= 0 && at < m_digits.size())
            digits[i] = m_digits[at];
    }
    return digits;
}

void DecimalNumber::normalize() {
    qsizetype lead = 0;
    while (lead < m_digits.size() && m_digits[lead] == '0')
        ++lead;
    m_digits.remove(0, lead);
    // Each leading zero removed moves the point one place left; trailing zeros do not affect it.
    m_point -= int(lead);
    while (!m_digits.isEmpty() && m_digits.back() == '0')
        m_digits.chop(1);
    // Zero has no digits and no sign, so -0.4 rounded to a whole number does not keep its minus.
    if (m_digits.isEmpty()) {
        m_negative = false;
        m_point = 0;
    }
}

} // namespace engine
