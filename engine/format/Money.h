#pragma once

#include <QString>
#include <QStringView>

#include <compare>
#include <optional>

namespace engine {

class DecimalNumber;

// An amount of money, exact to a millionth of the currency unit: the server's amounts (two decimals, or
// up to six) are kept as they were written, never as a binary float, and every sum stays exact. A finer
// amount is rounded to the millionth, halves away from zero. The range is about +-9.2e12.
class Money {
public:
    static constexpr qint64 unitsPerWhole = 1000000;

    constexpr Money() = default;
    static constexpr Money fromUnits(qint64 units) { return Money(units); }
    static constexpr Money fromWhole(qint64 whole) { return Money(whole * unitsPerWhole); }
    static constexpr Money fromCents(qint64 cents) { return Money(cents * (unitsPerWhole / 100)); }
    // Reads decimal text: optional blanks and sign, digits with optional "," separators, an optional
    // "." and decimals. Nothing for other text, or for an amount out of range.
    static std::optional<Money> parse(QStringView text);
    // The decimal a JSON number was written as (the shortest text that reads back as the same double).
    // Nothing for infinities, not-a-number and amounts out of range.
    static std::optional<Money> fromDouble(double value);
    static std::optional<Money> fromDecimal(const DecimalNumber& number);

    constexpr qint64 units() const { return m_units; }
    constexpr bool isZero() const { return m_units == 0; }
    constexpr bool isNegative() const { return m_units < 0; }
    constexpr bool isPositive() const { return m_units > 0; }

    // The shortest exact decimal text ("1234567.89", "12", "-0.5"): what goes back to a server.
    QString toText() const;
    // Exactly two decimals, the third rounded half away from zero ("12.345" -> "12.35", "7" -> "7.00").
    QString twoDecimals() const;
    // The value rounded to whole cents, halves away from zero.
    qint64 roundedCents() const;
    // For drawing and animation only (a bar's length, a counter's tween), never for sums.
    double toDouble() const { return double(m_units) / unitsPerWhole; }

    // `this * numerator / denominator`, rounded to the millionth, halves away from zero (a pay-table
    // multiplier of 10/9 on a bet of 45 gives exactly 50). Nothing when the denominator is 0 or the
    // result is out of range.
    std::optional<Money> scaled(qint64 numerator, qint64 denominator) const;

    constexpr Money operator-() const { return Money(-m_units); }
    constexpr Money operator+(Money other) const { return Money(m_units + other.m_units); }
    constexpr Money operator-(Money other) const { return Money(m_units - other.m_units); }
    constexpr Money operator*(qint64 factor) const { return Money(m_units * factor); }
    constexpr Money& operator+=(Money other) {
        m_units += other.m_units;
        return *this;
    }
    constexpr Money& operator-=(Money other) {
        m_units -= other.m_units;
        return *this;
    }
    constexpr auto operator<=>(const Money&) const = default;

private:
    constexpr explicit Money(qint64 units) : m_units(units) {}

    qint64 m_units{0};
};

} // namespace engine
