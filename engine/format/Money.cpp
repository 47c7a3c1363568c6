#include "engine/format/Money.h"

#include "engine/format/DecimalNumber.h"

#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr int unitDecimals = 6;
// 18 digits always fit a qint64; the range is kept below that so sums of a few amounts cannot overflow.
constexpr int maxUnitDigits = 18;

// The absolute value as "integer.fraction" with `decimals` decimals, without a sign.
QString magnitudeText(qint64 units, int decimals) {
    const quint64 magnitude = units < 0 ? 0 - quint64(units) : quint64(units);
    QString text = QString::number(magnitude).rightJustified(unitDecimals + 1, u'0');
    text.insert(text.size() - unitDecimals, u'.');
    text.chop(unitDecimals - decimals);
    if (decimals == 0)
        text.chop(1);
    return text;
}

} // namespace

std::optional<Money> Money::fromDecimal(const DecimalNumber& number) {
    const DecimalNumber rounded = number.rounded(unitDecimals);
    if (rounded.isZero())
        return Money();
    const int digitCount = int(rounded.digits().size());
    const int zeros = rounded.pointPosition() + unitDecimals - digitCount;
    if (digitCount + zeros > maxUnitDigits)
        return std::nullopt;
    qint64 units = rounded.digits().toLongLong();
    for (int i = 0; i < zeros; ++i)
        units *= 10;
    return Money(rounded.isNegative() ? -units : units);
}

std::optional<Money> Money::parse(QStringView text) {
    const std::optional<DecimalNumber> number = DecimalNumber::parse(text);
    if (!number)
        return std::nullopt;
    return fromDecimal(*number);
}

std::optional<Money> Money::fromDouble(double value) {
    if (!std::isfinite(value) || std::fabs(value) >= 1e13)
        return std::nullopt;
    return fromDecimal(DecimalNumber::fromDouble(value, 0));
}

QString Money::toText() const {
    QString text = magnitudeText(m_units, unitDecimals);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return m_units < 0 ? u'-' + text : text;
}

qint64 Money::roundedCents() const {
    constexpr qint64 perCent = unitsPerWhole / 100;
    const qint64 half = perCent / 2;
    return m_units < 0 ? -((-m_units + half) / perCent) : (m_units + half) / perCent;
}

QString Money::twoDecimals() const {
    const qint64 cents = roundedCents();
    const QString text = magnitudeText(cents * (unitsPerWhole / 100), 2);
    return cents < 0 ? u'-' + text : text;
}

std::optional<Money> Money::scaled(qint64 numerator, qint64 denominator) const {
    if (denominator == 0)
        return std::nullopt;
    const __int128 product = __int128(m_units) * numerator;
    __int128 quotient = product / denominator;
    const __int128 remainder = product % denominator;
    // Halves away from zero: compare twice the remainder with the divisor, both as magnitudes.
    const __int128 twiceRemainder = remainder < 0 ? -2 * remainder : 2 * remainder;
    const __int128 divisor = denominator < 0 ? -__int128(denominator) : __int128(denominator);
    if (twiceRemainder >= divisor)
        quotient += (product < 0) != (denominator < 0) ? -1 : 1;
    constexpr __int128 limit = 999999999999999999;
    if (quotient > limit || quotient < -limit)
        return std::nullopt;
    return Money(qint64(quotient));
}

} // namespace engine
