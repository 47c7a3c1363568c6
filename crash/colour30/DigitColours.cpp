/*
 * Turns a result digit from 0 to 9 into colour codes, and codes into words and paint colours.
 * caption() builds on the others: it takes the codes from colourCodes(), names each through
 * colourName() and adds the size from isBig(). digitOf() goes from text to digit, and its -1 falls
 * into the empty default of colourCodes(), so an unreadable result ends as an empty caption.
 */
#include "crash/colour30/DigitColours.h"

namespace crash::DigitColours {

QStringList colourCodes(int digit) {
    switch (digit) {
    case 0:
        return {Red, Violet};
    case 5:
        return {Green, Violet};
    case 1:
    case 3:
    case 7:
    case 9:
        return {Green};
    case 2:
    case 4:
    case 6:
    case 8:
        return {Red};
    default:
        return {};
    }
}

QString colourName(const QString& code) {
    if (code == QLatin1String(Green))
        return QStringLiteral("Green");
    if (code == QLatin1String(Violet))
        return QStringLiteral("Violet");
    if (code == QLatin1String(Red))
        return QStringLiteral("Red");
    return {};
}

QColor colourOf(const QString& code) {
    if (code == QLatin1String(Green))
        return QColor(0x2E, 0xA0, 0x4F);
    if (code == QLatin1String(Violet))
        return QColor(0x8E, 0x44, 0xAD);
    if (code == QLatin1String(Red))
        return QColor(0xD6, 0x30, 0x31);
    return Qt::gray;
}

bool isBig(int digit) {
    return digit >= 5;
}

QString caption(int digit) {
    const QStringList codes = colourCodes(digit);
    if (codes.isEmpty())
        return {};
    // For 0 the words become "0", "Red", "Violet" and "Small", joined as "0 Red Violet Small".
    QStringList words{QString::number(digit)};
    for (const QString& code : codes)
        words.push_back(colourName(code));
    words.push_back(isBig(digit) ? QStringLiteral("Big") : QStringLiteral("Small"));
    return words.join(u' ');
}

int digitOf(const QString& winning) {
    bool ok = false;
    // The range needs its own test below, since "12" parses well but is no digit and gives -1.
    const int digit = winning.trimmed().toInt(&ok);
    return ok && digit >= 0 && digit <= 9 ? digit : -1;
}

} // namespace crash::DigitColours
