#pragma once

// The bet codes of the double-zero wheel: what each code covers, the 3D table's space names and their codes,
// the colours and the order of the pockets around the wheel.

#include <QColor>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace roulette {

enum class NumberColor { Red, Black, Green };

namespace BetCodes {

inline constexpr int DoubleZero = -1;
// The highest bet code (the last corner).
inline constexpr int Last = 132;

// The 97 space names of the 3D table and their codes, in code order.
struct NamedCode {
    const char* name;
    int code;
};
const std::vector<NamedCode>& betMappings();

// The code of a tapped 3D space: "high00" is 00, a name of the table its code, "high" and a number from 0
// to 36 that straight bet. A name that resolves to nothing is no bet at all.
std::optional<int> resolveSpace(const QString& name);
// The space name of a code returned by the server: the table's name, else "high" and the number.
QString spaceNameOf(int code);

// The numbers a code covers (00 as -1); empty for a code that is no bet.
std::vector<int> numbersCovered(int code);

// A winning value as the round data carries it ("-1" is 00) to its shown text ("00"), unchanged otherwise.
QString shownNumber(const QString& winning);
// The colour of a shown number ("0", "00", "1" ... "36"); nothing for any other text.
std::optional<NumberColor> colorOf(const QString& number);
// The colour a result label is written in: red for a red number, green for 0 and 00, white for a black one.
QColor labelColor(NumberColor color);
// The colour a number's pocket, cell or history tile is painted in.
QColor paintColor(NumberColor color);

// The 38 pockets around the wheel, 37 standing for 00.
const std::array<int, 38>& wheelPockets();
// The pocket index of a winning value ("-1" or "37" for 00); nothing for a value the wheel lacks.
std::optional<int> pocketIndexOf(const QString& winning);

} // namespace BetCodes
} // namespace roulette
