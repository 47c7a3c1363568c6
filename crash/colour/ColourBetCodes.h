#pragma once

#include <QColor>
#include <QString>

#include <optional>

namespace crash {

// The options a stake goes on, by the code the server knows them by: "0" to "9" the digits, "10" green,
// "11" violet, "12" red, "15" big and "16" small; and how a result digit shows.
namespace ColourBetCodes {

inline const QString Big = QStringLiteral("15");
inline const QString Small = QStringLiteral("16");
// Options in marker order: the ten digits, green, violet, red, big, small.
constexpr int OptionCount = 15;

// The marker (and stake total) index of a code, or nothing for a code the board has no option for.
std::optional<int> optionIndex(const QString& code);
QString codeOfOption(int index);
// "Join " followed by the option's name.
QString caption(const QString& code);
// "Green", "Violet", "Red", "Big", "Small", or the digit itself.
QString name(const QString& code);

// The colours a result digit carries, the same on the pop-ups and the history marks: 1, 3, 7 and 9 green,
// 2, 4, 6 and 8 red, 0 red and violet, 5 green and violet.
struct DigitColours {
    QColor colour;
    bool violet = false;
};
DigitColours digitColours(int digit);
// "Green", "Red", "Red Violet" or "Green Violet".
QString colourWord(int digit);
inline const QColor Green{0, 255, 0};
inline const QColor Red{255, 0, 0};
inline const QColor Violet{108, 0, 255};
inline const QColor Blue{0, 0, 255};

// "Big" above 4, else "Small".
QString sizeWord(int digit);
// A bet row's size tag: "SMALL" for a code up to 4, "Small" for small, "BIG" for every other code.
QString sizeTag(const QString& code);

} // namespace ColourBetCodes

} // namespace crash
