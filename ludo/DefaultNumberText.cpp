/*
 * Formats a float by taking its shortest round-trip digits in scientific form, splitting them into
 * a digit string and an exponent, and laying them out again in fixed or exponent notation. NaN,
 * infinity, sign and zero are dealt with first, so the digit code sees only positive finite
 * values.
 */
#include "ludo/DefaultNumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace ludo {

namespace {
// The digits .NET keeps in fixed notation at least: enough to read any float back.
constexpr int RoundTripDigits = 9;
} // namespace

QString defaultNumberText(float value) {
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    // signbit also catches the minus of -0, which a comparison with zero would miss.
    const QString sign = std::signbit(value) ? QStringLiteral("-") : QString();
    if (value == 0)
        return sign + QLatin1Char('0');

    // Shortest round-trip digits as d.ddde±x.
    char buffer[32];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    const std::string text(buffer, written.ptr);
    const std::size_t e = text.find('e');
    std::string digits = text.substr(0, e);
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    // For 2.5 the text is "2.5e+00", giving digits "25", exponent 0 and scale 1.
    const int exponent = std::atoi(text.c_str() + e + 1);
    // The point stands after `scale` digits.
    const int scale = exponent + 1;
    const int count = int(digits.size());

    std::string out;
    // 1e8 has scale 9 and stays fixed, while 1e9 has scale 10 and becomes "1E+09". 0.0001 has
    // scale -3 and stays fixed, while 0.00001 becomes "1E-05".
    if (scale > std::max(count, RoundTripDigits) || scale < -3) {
        out = digits.substr(0, 1);
        if (count > 1)
            out += '.' + digits.substr(1);
        const int magnitude = std::abs(exponent);
        out += exponent < 0 ? "E-" : "E+";
        if (magnitude < 10)
            out += '0';
        out += std::to_string(magnitude);
    } else if (scale <= 0) {
        // 0.05 has digits "5" and scale -1, so one zero goes between the point and the 5.
        out = "0." + std::string(-scale, '0') + digits;
    } else if (scale >= count) {
        out = digits + std::string(scale - count, '0');
    } else {
        out = digits.substr(0, scale) + '.' + digits.substr(scale);
    }
    return sign + QString::fromStdString(out);
}

} // namespace ludo
