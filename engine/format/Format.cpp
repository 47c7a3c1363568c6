#include "engine/format/Format.h"

#include "engine/Log.h"
#include "engine/format/DateFormat.h"
#include "engine/format/DecimalNumber.h"
#include "engine/format/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Digits a double and a float hold for certain; formats round from these.
constexpr int doubleDigits = 15;
constexpr int floatDigits = 7;

template <typename T> std::optional<QString> nonFinite(T value) {
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
    return std::nullopt;
}

QString formatted(const DecimalNumber& exact, const DecimalNumber& general, int precision,
                  QStringView format) {
    if (NumberFormat::isGeneral(format))
        return NumberFormat::general(general, precision);
    if (auto text = NumberFormat::apply(exact, format))
        return *text;
    qCWarning(lcEngine) << "Number format does not apply:" << format;
    return NumberFormat::general(general, precision);
}

} // namespace

QString Format::number(double value, QStringView format) {
    if (auto text = nonFinite(value))
        return *text;
    return formatted(DecimalNumber::fromDouble(value, doubleDigits), DecimalNumber::fromDouble(value, 0),
                     doubleDigits, format);
}

QString Format::number(float value, QStringView format) {
    if (auto text = nonFinite(value))
        return *text;
    return formatted(DecimalNumber::fromFloat(value, floatDigits), DecimalNumber::fromFloat(value, 0),
                     floatDigits, format);
}

QString Format::integer(qint64 value, QStringView format) {
    const DecimalNumber exact = DecimalNumber::fromInteger(value);
    return formatted(exact, exact, 0, format);
}

std::optional<QString> Format::numberText(QStringView text, QStringView format) {
    const auto value = DecimalNumber::parse(text);
    if (!value)
        return std::nullopt;
    return formatted(*value, *value, 0, format);
}

std::optional<double> Format::parseNumber(QStringView text) {
    const auto value = DecimalNumber::parse(text);
    if (!value)
        return std::nullopt;
    const QByteArray scientific = (value->isNegative() ? "-0." : "0.") + value->digits() + 'e' +
                                  QByteArray::number(value->pointPosition());
    double result = 0;
    const auto [end, error] =
        std::from_chars(scientific.constData(), scientific.constData() + scientific.size(), result);
    if (error != std::errc() || end != scientific.constData() + scientific.size())
        return std::nullopt;
    return result;
}

qint64 Format::roundHalfToEven(double value) {
    if (std::isnan(value))
        return 0;
    // The largest double below 2^63; anything at or above it is clamped.
    constexpr double limit = 9223372036854774784.0;
    const double rounded = std::nearbyint(value);
    if (rounded >= limit)
        return std::numeric_limits<qint64>::max();
    if (rounded <= -limit)
        return std::numeric_limits<qint64>::min();
    return qint64(rounded);
}

QString Format::text(QStringView pattern, const QList<Arg>& args) {
    QString out;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if ((c == u'{' || c == u'}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c != u'{') {
            out += c;
            continue;
        }
        const qsizetype close = pattern.indexOf(u'}', i);
        const QStringView item = close < 0 ? pattern.mid(i) : pattern.mid(i + 1, close - i - 1);
        const qsizetype colon = item.indexOf(u':');
        bool ok = false;
        const qsizetype index = (colon < 0 ? item : item.left(colon)).toUInt(&ok);
        if (close < 0 || !ok || index >= qsizetype(args.size())) {
            qCWarning(lcEngine) << "Bad text item" << item << "in" << pattern;
            out += close < 0 ? pattern.mid(i) : pattern.mid(i, close - i + 1);
            i = close < 0 ? pattern.size() : close;
            continue;
        }
        const QStringView format = colon < 0 ? QStringView() : item.mid(colon + 1);
        out += args[index].toString(format);
        i = close;
    }
    return out;
}

QString Format::date(const QDateTime& dateTime, QStringView pattern) {
    return DateFormat::format(dateTime, pattern);
}

QDateTime Format::parseDate(QStringView text, QStringView pattern) {
    return DateFormat::parse(text, pattern);
}

QString Format::Arg::toString(QStringView format) const {
    return std::visit(
        [format](const auto& value) -> QString {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, QString>)
                return value;
            else if constexpr (std::is_same_v<T, QDateTime>)
                return DateFormat::format(value, format);
            else
                return Format::number(value, format);
        },
        m_value);
}

QString Format::clock(int seconds) {
    const int shown = std::max(seconds, 0);
    return QStringLiteral("%1:%2")
        .arg(shown / 60, 2, 10, QLatin1Char('0'))
        .arg(shown % 60, 2, 10, QLatin1Char('0'));
}

} // namespace engine
