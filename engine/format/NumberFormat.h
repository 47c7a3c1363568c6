#pragma once

#include "engine/format/DecimalNumber.h"

#include <QString>

#include <optional>

namespace engine {

// The number formats of the game's texts, culture-independent ("." decimal point, "," group separator):
// - standard: "F<n>" fixed with n decimals (2 without n), "D<n>" a whole number with at least n digits;
// - custom: "0" a digit that is always shown, "#" a digit shown when significant, "." the decimal point,
//   "," between digit places groups thousands; quoted text ('...' or "...") and "\x" are copied, other
//   characters too ("0.0", "0.#", "0,0", "00", "0.").
// Rounding is to the last decimal place of the format, halves away from zero. A value that rounds to
// zero has no minus sign.
class NumberFormat {
public:
    // True for the formats that mean the general text: "", "G" and "R".
    static bool isGeneral(QStringView format);
    // The general text: every digit given, without exponent unless the point lies more than
    // `precision` places to the left of the last digit or the value is below 0.0001 ("1E+15",
    // "1E-05"); a precision of 0 never uses an exponent.
    static QString general(const DecimalNumber& value, int precision);
    // Nothing when the format is not one of those above (scaling commas, "%", sections and exponents are
    // not supported) or when "D" is given a value with a fraction.
    static std::optional<QString> apply(const DecimalNumber& value, QStringView format);
};

} // namespace engine
