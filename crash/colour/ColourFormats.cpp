#include "crash/colour/ColourFormats.h"

namespace crash::ColourFormats {

namespace {

constexpr double Thousand = 1000.0;
constexpr double TenThousand = 10000.0;

} // namespace

QString shortBalance(const QString& balance) {
    bool number = false;
    const double value = balance.toDouble(&number);
    if (!number || value < Thousand)
        return balance;
    const double thousands = value / Thousand;
    if (value < TenThousand)
        return QString::number(thousands, 'f', 1) + QStringLiteral("k");
    QString text = QString::number(thousands, 'f', 1);
    if (text.endsWith(QStringLiteral(".0")))
        text.chop(2);
    return text + QStringLiteral("k");
}

QString clock(int seconds) {
    const int shown = std::max(seconds, 0);
    return QStringLiteral("%1:%2")
        .arg(shown / 60, 2, 10, QLatin1Char('0'))
        .arg(shown % 60, 2, 10, QLatin1Char('0'));
}

std::optional<int> multiplier(const QString& text) {
    bool number = false;
    const int value = text.trimmed().toInt(&number);
    if (!number || value < 1)
        return std::nullopt;
    return value;
}

} // namespace crash::ColourFormats
