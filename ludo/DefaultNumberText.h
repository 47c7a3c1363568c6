#pragma once

#include <QString>

namespace ludo {

// A float in the .NET default text form (float.ToString() in the invariant culture, .NET Core 3.0 and
// later), which the table server's other clients write: the shortest digits that read back to the same
// float ("10", "2.5", "0.1"), switching to an exponent ("1E+09", "1.5E-05") when the point would fall more
// than max(digits, 9) places left of it or more than 3 zeros right of it; "-0", "NaN", "Infinity".
QString defaultNumberText(float value);

} // namespace ludo
