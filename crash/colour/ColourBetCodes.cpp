/*
 * Translates between the codes that bets carry and a gapless index from 0 to 14, and turns codes
 * and result digits into words and colours. optionIndex decides which codes exist and codeOfOption
 * reverses it; name relies on optionIndex, and caption on name.
 */
#include "crash/colour/ColourBetCodes.h"

namespace crash::ColourBetCodes {

namespace {

constexpr int Digits = 10;
const char* const ColourNames[] = {"Green", "Violet", "Red"};

} // namespace

std::optional<int> optionIndex(const QString& code) {
    bool number = false;
    const int value = code.toInt(&number);
    // Printing the number back and comparing rejects other spellings that toInt accepts, such as
    // "07" or "+7", so an option has exactly one code.
    if (!number || QString::number(value) != code)
        return std::nullopt;
    if (value >= 0 && value <= 12)
        return value;
    // Codes 13 and 14 have no option, so 15 and 16 move down to indexes 13 and 14.
    if (value == 15 || value == 16)
        return value - 2;
    return std::nullopt;
}

QString codeOfOption(int index) {
    return QString::number(index <= 12 ? index : index + 2);
}

QString name(const QString& code) {
    const std::optional<int> index = optionIndex(code);
    if (!index || *index < Digits)
        return code;
    if (code == Big)
        return QStringLiteral("Big");
    if (code == Small)
        return QStringLiteral("Small");
    // Digits, big and small have returned by now, which leaves indexes 10 to 12 and so 0 to 2 in
    // ColourNames.
    return QString::fromLatin1(ColourNames[*index - Digits]);
}

QString caption(const QString& code) {
    return QStringLiteral("Join ") + name(code);
}

DigitColours digitColours(int digit) {
    const bool green = digit == 5 || (digit % 2 == 1);
    return {green ? Green : Red, digit == 0 || digit == 5};
}

QString colourWord(int digit) {
    const DigitColours colours = digitColours(digit);
    const QString word = colours.colour == Green ? QStringLiteral("Green") : QStringLiteral("Red");
    return colours.violet ? word + QStringLiteral(" Violet") : word;
}

QString sizeWord(int digit) {
    return digit > 4 ? QStringLiteral("Big") : QStringLiteral("Small");
}

QString sizeTag(const QString& code) {
    if (code.toInt() <= 4)
        return QStringLiteral("SMALL");
    return code == Small ? QStringLiteral("Small") : QStringLiteral("BIG");
}

} // namespace crash::ColourBetCodes
