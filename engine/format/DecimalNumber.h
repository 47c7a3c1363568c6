#pragma once

#include <QByteArray>
#include <QStringView>

#include <optional>

namespace engine {

// An exact decimal number: a sign, significant digits and the place of the decimal point. Numbers are
// formatted from this form so that rounding works on the decimal value a person reads (12.345 rounds to
// 12.35) and not on the binary float just below it.
class DecimalNumber {
public:
    static DecimalNumber fromInteger(qint64 value);
    // The value to `significantDigits` significant digits, or its shortest round-trip digits when 0.
    // The value must be finite.
    static DecimalNumber fromDouble(double value, int significantDigits);
    static DecimalNumber fromFloat(float value, int significantDigits);
    // Reads culture-independent number text: optional blanks, an optional sign, digits with optional
    // "," thousands separators, an optional "." and fraction digits, optional blanks. No exponent.
    // Returns nothing for any other text.
    static std::optional<DecimalNumber> parse(QStringView text);

    bool isNegative() const { return m_negative; }
    bool isZero() const { return m_digits.isEmpty(); }
    bool isInteger() const { return m_point >= m_digits.size(); }
    // Significant digits without leading or trailing zeros (empty for zero); the value is
    // 0.<digits> x 10^pointPosition.
    const QByteArray& digits() const { return m_digits; }
    int pointPosition() const { return m_point; }

    // Rounded to `fractionDigits` decimals, halves away from zero. A result of zero has no sign.
    DecimalNumber rounded(int fractionDigits) const;
    // The digits before the point, without leading zeros; empty when the value is below 1.
    QByteArray integerDigits() const;
    // The first `count` digits after the point, padded with zeros.
    QByteArray fractionDigits(int count) const;

private:
    static DecimalNumber fromScientific(bool negative, const char* text);
    void normalize();

    bool m_negative{false};
    QByteArray m_digits;
    int m_point{0};
};

} // namespace engine
