#include "engine/ui/ColorUtility.h"

namespace engine {

namespace {

int hexDigit(QChar ch) {
    if (ch >= u'0' && ch <= u'9')
        return ch.unicode() - u'0';
    if (ch >= u'a' && ch <= u'f')
        return ch.unicode() - u'a' + 10;
    if (ch >= u'A' && ch <= u'F')
        return ch.unicode() - u'A' + 10;
    return -1;
}

// The channels of hex, one or two digits each (a single digit stands for itself twice: "f" is 255).
std::optional<QColor> fromHex(QStringView hex) {
    const qsizetype width = hex.size() <= 4 ? 1 : 2;
    int channels[4] = {0, 0, 0, 255};
    for (qsizetype i = 0; i * width < hex.size(); ++i) {
        int value = 0;
        for (qsizetype j = 0; j < width; ++j) {
            const int digit = hexDigit(hex[i * width + j]);
            if (digit < 0)
                return std::nullopt;
            value = value * 16 + digit;
        }
        channels[i] = width == 1 ? value * 17 : value;
    }
    return QColor(channels[0], channels[1], channels[2], channels[3]);
}

} // namespace

std::optional<QColor> ColorUtility::tryParseHtmlString(QStringView text) {
    if (text.startsWith(u'#')) {
        const QStringView hex = text.mid(1);
        if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8)
            return std::nullopt;
        return fromHex(hex);
    }
    // Names only: QColor would read a bare hex text too.
    for (const QChar ch : text)
        if (!ch.isLetter())
            return std::nullopt;
    if (text.isEmpty() || !QColor::isValidColorName(text))
        return std::nullopt;
    return QColor::fromString(text);
}

} // namespace engine
